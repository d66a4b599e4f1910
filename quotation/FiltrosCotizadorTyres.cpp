/*
 * Builds, counts and removes the tyre rows, each tied to its size by a key that is also the row's
 * name. listacarrito holds the keys of the built rows in order, while SaveLoad::listaCompras holds
 * the saved ones and may contain keys without a row. Both the saved cart and an added size match
 * the key against the dataset first, so the price and size texts come from the matched record.
 * Whoever builds or removes a row also reports the height change to the layout.
 */
#include "quotation/FiltrosCotizador.h"

#include "catalogue/LoadJSONS.h"
#include "catalogue/MensajeAdvertencia.h"
#include "catalogue/ProductIndex.h"
#include "catalogue/SaveLoad.h"
#include "platform/controls/InputField.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/pictures/PictureCache.h"
#include "quotation/Calcular_precio.h"
#include "quotation/Carrito.h"
#include "quotation/RowDressing.h"

#include <algorithm>

// The tyre rows: one row per size in the quotation, built from the saved cart at the start and
// from the size the seller adds; a repeated size counts one more in its row.

namespace {
constexpr const char* kNotInStock = "Item no existe en inventario.";

const LoadJSONS* store() {
    return LoadJSONS::_instance.get();
}

bool contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

std::string brandName(std::string_view brandId) {
    if (brandId == "1") return "VELTRANO TIRE";
    if (brandId == "2") return "HALVORN";
    if (brandId == "3") return "TESSARO";
    return "";
}
} // namespace

std::string FiltrosCotizador::rowName(std::string_view brandId, std::string_view design,
                                      std::string_view mesure, std::string_view icIv, std::string_view code,
                                      std::string_view characteristic) {
    // An unknown brand id has an empty brand name, so the text then begins with a blank.
    std::string name = brandName(brandId) + " " + std::string(design) + "_" + std::string(mesure) + " " +
                       std::string(icIv) + "(" + std::string(code);
    if (!characteristic.empty()) name += "_" + std::string(characteristic);
    return name + ")";
}

std::string FiltrosCotizador::oneMore(std::string_view quantity) {
    return std::to_string(Numbers::parseInt(quantity).value_or(0) + 1);
}

SceneObject* FiltrosCotizador::tyreRow(std::string_view key) const {
    SceneObject* rows = holder("llantascotizador");
    if (rows == nullptr) return nullptr;
    // A destroyed row of the same name that is still among the children is passed over.
    for (const auto& row : rows->children())
        if (row->alive() && row->name == key) return row.get();
    return nullptr;
}

std::vector<JsonValue> FiltrosCotizador::productRecords(std::string_view productId) const {
    const auto found = ProductIndex::ofStore().records(productId);
    return {found.begin(), found.end()};
}

bool FiltrosCotizador::buildTyreRow(const std::string& key, JsonValue product,
                                    const CartItemKey::Match& matched) {
    SceneObject* rows = holder("llantascotizador");
    if (rows == nullptr || !item) return false;
    std::string stem(product["picture"].text());
    // Cut the same way as in activarfiltros, whose picture names are searched here; without a
    // match the row gets an empty picture.
    if (const size_t png = stem.find(".png"); png != std::string::npos) stem.erase(png, 4);
    const auto picture = picturesByName_.find(stem);
    ProfilePic =
        picture != picturesByName_.end() ? PictureCache::lowerLeftArea(picture->second, 380, 466) : Sprite();
    cantidad = 1;

    SceneObject& row = engine().clone(item, *rows);
    row.position = {0, static_cast<float>(posy), 0};
    row.name = key;
    RowDressing::showPicture(row, "img_llanta", ProfilePic);
    RowDressing::show(row, "txt_nombrellanta",
                      rowName(product["brand_id"].text(), product["design"].text(), matched.mesure,
                              matched.ic_iv, matched.code, matched.characteristic));
    RowDressing::show(row, "txt_vunitario", "$" + matched.price);
    RowDressing::show(row, "txt_cantidad", std::to_string(cantidad));
    if (auto* price = row.get<Calcular_precio>()) price->datos = key;

    // With goh at 43 each row takes 86 units, so the rows stand at -43, -129 and -215. The key is
    // listed only once its row exists, so a repeat has a row to count in.
    posy -= goh + 43;
    listacarrito.push_back(key);
    return true;
}

void FiltrosCotizador::countOneMore(std::string_view key) {
    // Starts from the text in the field, so a quantity the seller typed is kept: 4 becomes 5.
    if (SceneObject* row = tyreRow(key))
        if (SceneObject* quantity = row->findDescendant("txt_cantidad"))
            if (auto* input = quantity->get<InputField>()) input->setText(oneMore(input->text()));
}

Routine FiltrosCotizador::agregaritemllantacarrito() {
    const JsonValue tireSelector = store() ? store()->itemDataTireSelector.root() : JsonValue();
    int built = 0;
    // The loop runs over a copy, so changes to the saved list cannot disturb it.
    for (const std::string& key : std::vector<std::string>(SaveLoad::listaCompras)) {
        // A key whose record is gone (a changed price, a removed product) shows no row; it stays
        // saved until the quotation is cleared.
        const auto matched = CartItemKey::match(tireSelector, key);
        if (!matched) continue;
        for (JsonValue product : productRecords(CartItemKey::productId(key))) {
            // A key saved twice, or a product id with two records, gives one row whose quantity is
            // 2.
            if (contains(listacarrito, key)) {
                countOneMore(key);
            } else if (buildTyreRow(key, product, *matched)) {
                ++built;
            }
        }
    }
    // The content follows the rows once: each row adds the same height, and nothing reads the
    // layout while the rows are built.
    if (built > 0) layoutAfterTyreChange(85.0f * static_cast<float>(built));
    co_await nextFrame();
}

Routine FiltrosCotizador::agregaritemllanta(std::string datos) {
    const auto matched =
        CartItemKey::match(store() ? store()->itemDataTireSelector.root() : JsonValue(), datos);
    co_await nextFrame();
    const std::string price = matched ? matched->price : std::string();
    Log::info("precio: " + price);
    // A size can be in the dataset without being sold; both cases give the same message and leave
    // rows and cart unchanged.
    if (!matched || !CartItemKey::isSold(price)) {
        MensajeAdvertencia::show(kNotInStock);
        co_return;
    }
    for (JsonValue product : productRecords(CartItemKey::productId(datos))) {
        if (contains(listacarrito, datos)) {
            countOneMore(datos);
        } else {
            if (buildTyreRow(datos, product, *matched)) layoutAfterTyreChange(85);
            // A key can be saved already although it had no row, and is then not saved again.
            // Saving does not depend on the row having been built.
            if (!contains(SaveLoad::listaCompras, datos)) {
                SaveLoad::Save(datos);
                Carrito::refresh();
            }
        }
    }
    co_await nextFrame();
}

void FiltrosCotizador::removeritemllanta(const std::string& datos) {
    // Without this check a second call for the same key would take 85 off the height again.
    if (!contains(listacarrito, datos)) return;
    std::erase(listacarrito, datos);
    engine().destroy(tyreRow(datos));
    SaveLoad::DeleteItem(datos);
    Carrito::refresh();
    posy += goh + 43;
    layoutAfterTyreChange(-85);
    // Runs after the key has left listacarrito, so the rows below move up into the gap.
    reorganizaritems();
}

void FiltrosCotizador::reorganizaritems() {
    // posy is counted afresh from the first row: removing the second of three rows moves the third
    // from -215 to -129 and leaves posy at -215 for the next add.
    posy = -43;
    for (const std::string& key : listacarrito) {
        if (SceneObject* row = tyreRow(key)) row->position = {0, static_cast<float>(posy), 0};
        posy -= goh + 43;
    }
}
