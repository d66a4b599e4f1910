/*
 * Fills the product list with the sizes that fit the chosen width, series and rim, and passes the
 * picked entry on to the quotation. Each match travels as one key: addarrayproducts stores it
 * beside the label, verificarinputs takes the key of the selection and agregaritemllanta looks the
 * record up again by it. The three store lists grow together, so one index means the same entry in
 * all of them.
 */
#include "quotation/FiltrosCotizador.h"

#include "catalogue/DropDown_ancho_tire.h"
#include "catalogue/DropDown_producto_tire.h"
#include "catalogue/DropDown_rin_tire.h"
#include "catalogue/DropDown_segmento_tire.h"
#include "catalogue/DropDown_serie_tire.h"
#include "catalogue/LoadJSONS.h"
#include "catalogue/MensajeAdvertencia.h"

// The size search: the product list of the sizes that match the chosen width, series, rim and
// vehicle type, and the check of the chosen product before its row is added.

namespace {
// A selection that is neither empty nor its header entry.
bool chosen(const std::string& selection, const char* header) {
    return !selection.empty() && selection != header;
}

bool passesVehicleType(JsonValue record, const std::string& segment) {
    // No choice, or the list's header entry, lets every record through.
    if (segment.empty() || segment == "TIPO DE VEHÍCULO") return true;
    const char* field = segment == "AUTOMOVIL"            ? "automovil"
                        : segment == "PICK UP"            ? "pick_up"
                        : segment == "SUV / TODO TERRENO" ? "suv_todo_terreno"
                        : segment == "VAN"                ? "van"
                                                          : nullptr;
    // A vehicle type outside the four above matches nothing; otherwise the record's field must be
    // exactly "X".
    return field != nullptr && record[field].text() == "X";
}
} // namespace

Routine FiltrosCotizador::agregaritemllanta2() {
    const auto* store = LoadJSONS::_instance.get();
    const auto* width = DropDown_ancho_tire::_instance.get();
    const auto* series = DropDown_serie_tire::_instance.get();
    const auto* rim = DropDown_rin_tire::_instance.get();
    // Until all three measures are chosen the routine adds nothing.
    if (width && series && rim && store && chosen(width->selecancho, "*ANCHO") &&
        chosen(series->selecserie, "*SERIE") && chosen(rim->selecrin, "*RIN")) {
        const auto* segmentDropDown = DropDown_segmento_tire::_instance.get();
        const std::string segment = segmentDropDown ? segmentDropDown->selecsegmento : std::string();
        int coni = 0;
        for (JsonValue product : store->itemDataTireSelector.root())
            for (JsonValue record : product) {
                // The comparison is on text, so "16" and "16.0" would be different rims.
                if (record["width"].text() != width->selecancho ||
                    record["series"].text() != series->selecserie || record["ring"].text() != rim->selecrin)
                    continue;
                if (!passesVehicleType(record, segment)) continue;
                if (selecssr && record["ssr"].text() != "YES") continue;
                // The product id is the key of the outer entry; the size record supplies the other
                // seven values.
                addarrayproducts(coni++, std::string(product.key()), std::string(record["width"].text()),
                                 std::string(record["series"].text()), std::string(record["ring"].text()),
                                 std::string(record["ic_iv"].text()),
                                 std::string(record["characteristic"].text()),
                                 std::string(record["mesure"].text()), std::string(record["price"].text()));
            }
    }
    co_await nextFrame();
}

void FiltrosCotizador::addarrayproducts(int /*coni*/, const std::string& product_id, const std::string& ancho,
                                        const std::string& serie, const std::string& rin,
                                        const std::string& icivJSON, const std::string& characteristicJSON,
                                        const std::string& mesureJSON, const std::string& priceJSON) {
    auto* data = LoadJSONS::_instance.get();
    if (data == nullptr) return;
    // The order and the unchanged texts must stay those CartItemKey reads back. An empty
    // characteristic still takes its place, so two "_" meet, as in "91V__205/55R16".
    const std::string key = product_id + "_" + ancho + "_" + serie + "_" + rin + "_" + icivJSON + "_" +
                            characteristicJSON + "_" + mesureJSON + "_" + priceJSON;
    // One entry per product record with this id; an id without records adds none. A design "Ruta"
    // gives "Ruta 205/55R16 91V PVP:$118.40".
    for (JsonValue product : productRecords(product_id)) {
        data->ddproducto.push_back(std::string(product["design"].text()) + " " + mesureJSON + " " + icivJSON +
                                   " PVP:$" + priceJSON);
        data->ddproducto_id.push_back(product_id);
        data->ddproducto_data.push_back(key);
    }
}

void FiltrosCotizador::agregaralcotizador() {
    startRoutine(verificarinputs());
}

Routine FiltrosCotizador::verificarinputs() {
    const auto* width = DropDown_ancho_tire::_instance.get();
    const auto* series = DropDown_serie_tire::_instance.get();
    const auto* rim = DropDown_rin_tire::_instance.get();
    const auto* product = DropDown_producto_tire::_instance.get();
    // A header entry means nothing was picked in that list, so the seller is told and no key is
    // looked up.
    if (!width || !series || !rim || !product || width->selecancho == "*ANCHO" ||
        series->selecserie == "*SERIE" || rim->selecrin == "*RIN" ||
        product->selecproducto == "*NOMBRE DEL PRODUCTO") {
        MensajeAdvertencia::show("Selecciona el producto a cotizar.");
        co_await nextFrame();
        co_return;
    }
    // Copied before the wait, so a selection changed during that frame does not alter what is
    // added.
    const std::string key = product->selecproducto_data;
    co_await nextFrame();
    startRoutine(agregaritemllanta(key));
}
