/*
 * Puts the size of a tyre result into the quotation cart. A press takes product and size from the
 * Llanta_tire on the button's parent, lastSoldRecord finds the matching catalogue record and its
 * key, and the key is saved unless the cart holds it already. The badge is refreshed after the
 * save because it counts the cart's entries.
 */
#include "quotation/AgregarCarrito.h"

#include "catalogue/LoadJSONS.h"
#include "catalogue/MensajeAdvertencia.h"
#include "catalogue/SaveLoad.h"
#include "platform/controls/Button.h"
#include "platform/core/Log.h"
#include "platform/engine/SceneObject.h"
#include "quotation/Carrito.h"
#include "quotation/CartItemKey.h"
#include "selector/Llanta_tire.h"

#include <algorithm>
#include <optional>

namespace {
constexpr const char* kAdded = "Item agregado en el carrito cotizador.";

// The key of the last record of the product with that size text whose price is not "N/A".
std::optional<std::pair<std::string, std::string>> lastSoldRecord(const std::string& productId,
                                                                  const std::string& mesure) {
    const LoadJSONS* store = LoadJSONS::_instance.get();
    if (store == nullptr) return std::nullopt;
    std::optional<std::pair<std::string, std::string>> found;
    for (JsonValue record : store->itemDataTireSelector.root()[productId]) {
        if (record["mesure"].text() != mesure) continue;
        std::string bare;
        // Spaces are dropped for the comparison, so "N / A" is skipped like "N/A". An empty price
        // passes here and is refused later by isSold, which is why the price is returned beside
        // the key.
        for (char c : record["price"].text())
            if (c != ' ') bare.push_back(c);
        if (bare == "N/A") continue;
        // emplace replaces an earlier find, which makes the last matching record win.
        found.emplace(CartItemKey::build(productId, record), std::string(record["price"].text()));
    }
    return found;
}
} // namespace

void AgregarCarrito::start() {
    // Without a loaded store the button stays as the layout left it.
    if (LoadJSONS::_instance && LoadJSONS::_instance->quoting == "0") obj().setActive(false);
}

void AgregarCarrito::agregaralcarrito(SceneObject& btn) {
    const Llanta_tire* size = btn.parent() ? btn.parent()->get<Llanta_tire>() : nullptr;
    if (size == nullptr) return;
    Log::info("AgregarCarrito, product_id: " + size->product_id);
    Log::info("AgregarCarrito, mesure: " + size->product_mesure);
    const auto sold = lastSoldRecord(size->product_id, size->product_mesure);
    if (!sold || !CartItemKey::isSold(sold->second)) {
        MensajeAdvertencia::show("Item no existe en inventario.");
        Log::info("no se puede agregar por que es N/A");
        return;
    }
    auto& cart = SaveLoad::listaCompras;
    if (std::find(cart.begin(), cart.end(), sold->first) == cart.end()) {
        SaveLoad::Save(sold->first);
        Carrito::refresh();
        MensajeAdvertencia::show(kAdded);
        Log::info(kAdded);
    }
    // Reached for a newly saved key and for one already in the cart; a refused size returns
    // earlier and leaves its button usable.
    if (auto* button = btn.get<Button>()) button->interactable = false;
}
