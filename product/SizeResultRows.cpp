/*
 * Writes a size record as a row text, takes such a text apart again, and uses the parts to put the
 * row's size in the cart. The text is what links a row to its record, so text and split must keep
 * the same separator.
 */
#include "product/SizeResultRows.h"

#include "catalogue/MensajeAdvertencia.h"
#include "catalogue/SaveLoad.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/core/Log.h"
#include "platform/engine/SceneObject.h"
#include "product/Item_resultado.h"
#include "quotation/Carrito.h"
#include "quotation/CartItemKey.h"

#include <algorithm>

namespace SizeResultRows {
std::string text(std::string_view mesure, std::string_view icIv) {
    return std::string(mesure) + " - (" + std::string(icIv) + ")";
}

// Cuts at the first " - (": "205/55 R16 - (91V)" is found at 10, the rest from 14 is "91V)", and
// dropping the bracket leaves "91V". Without the separator the whole text is the size and the load
// index is empty.
std::pair<std::string, std::string> split(const std::string& text) {
    const size_t at = text.find(" - (");
    if (at == std::string::npos) return {text, {}};
    std::string icIv = text.substr(at + 4);
    if (!icIv.empty() && icIv.back() == ')') icIv.pop_back();
    return {text.substr(0, at), icIv};
}

bool holds(const std::vector<std::string>& list, const std::string& text) {
    return std::find(list.begin(), list.end(), text) != list.end();
}

std::string rowText(SceneObject& row) {
    const auto* item = row.get<Item_resultado>();
    return item && item->resultado ? item->resultado->text : std::string();
}

void addToCart(JsonValue records, const std::string& productId, SceneObject& row,
               std::vector<std::string>& added) {
    const std::string shown = rowText(row);
    const auto [mesure, icIv] = split(shown);
    std::string key;
    // There is no break, so a later matching record with a price replaces the key of an earlier
    // one.
    for (JsonValue record : records)
        if (record["mesure"].text() == mesure && record["ic_iv"].text() == icIv &&
            CartItemKey::isSold(record["price"].text()))
            key = CartItemKey::build(productId, record);
    if (key.empty()) {
        MensajeAdvertencia::show("Item no existe en inventario.");
        Log::info("no se puede agregar por que es N/A");
        return;
    }
    // Remembered before the cart is checked, so a size that was already in the cart is listed too.
    added.push_back(shown);
    if (!holds(SaveLoad::listaCompras, key)) {
        SaveLoad::Save(key);
        Carrito::refresh();
        MensajeAdvertencia::show("Item agregado en el carrito cotizador.");
    }
    if (const auto* item = row.get<Item_resultado>(); item && item->btn_agregarcotizador)
        item->btn_agregarcotizador->interactable = false;
}
} // namespace SizeResultRows
