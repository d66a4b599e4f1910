// The selection-list builders of the data store. Every builder follows one common build (below):
// clear its lists and put back their header entries; stop there while its guard holds; walk the
// source rows in catalogue order and append each taken row's entry when it is not listed yet;
// sorted builders then sort the entries after the header. Each builder is a short description of
// its lists, guard, rows, filter, entry and order.
//
// Sections, in order:
//   the common build: header entries, a builder's description, the test of a new entry, the build
//   rows: the rows of a dataset in catalogue order
//   entries and filters: a row's texts, priced records, the choice held by a parent drop-down
//   shared builds: series of a width, rims of a size, vehicle versions, the records a screen lists
//   countries, sizes and vehicle types: the country list, the size searches' lists, vehicle types
//   the vehicle search: brands, models, years, rims and sizes of a vehicle
//   the detail panel: its size drop-downs and its sizes with their load indexes
//   the quotation: a brand's products, their sizes and load indexes
//   the warranty and the tolerances: the warranty product's sizes and codes, the parameters' walk
#include "catalogue/DropDown_ancho.h"
#include "catalogue/DropDown_ancho_cotizador.h"
#include "catalogue/DropDown_ancho_detalle.h"
#include "catalogue/DropDown_ancho_pos.h"
#include "catalogue/DropDown_ancho_tire.h"
#include "catalogue/DropDown_anio.h"
#include "catalogue/DropDown_marca.h"
#include "catalogue/DropDown_medida_garantia.h"
#include "catalogue/DropDown_modelo.h"
#include "catalogue/DropDown_producto_cotizador.h"
#include "catalogue/DropDown_producto_garantia.h"
#include "catalogue/DropDown_rin_auto.h"
#include "catalogue/DropDown_rin_cotizador.h"
#include "catalogue/DropDown_rin_detalle.h"
#include "catalogue/DropDown_serie.h"
#include "catalogue/DropDown_serie_cotizador.h"
#include "catalogue/DropDown_serie_detalle.h"
#include "catalogue/DropDown_serie_pos.h"
#include "catalogue/DropDown_serie_tire.h"
#include "catalogue/LoadJSONS.h"
#include "catalogue/MensajeAdvertencia.h"
#include "catalogue/ScreenControllers.h"
#include "platform/core/Collation.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <functional>
#include <optional>

// ---- the common build ----------------------------------------------------------------------

namespace {
constexpr const char* kAncho = "*ANCHO";
constexpr const char* kSerie = "*SERIE";
constexpr const char* kRin = "*RIN";
constexpr const char* kProducto = "*NOMBRE DEL PRODUCTO";
constexpr const char* kMedidaGarantia = "*MEDIDA";

using Rows = std::vector<JsonValue>;

// How a taken row is tested against what is listed already.
enum class Distinct {
    Entry, // its entry is not in the first list yet
    Id,    // its id (the second text) is not in the id list yet
    Pair,  // neither of its two texts is in its list yet
    Key,   // its key (ListBuild::key) has not been taken in this build yet
};
enum class Order { Catalogue, Sorted };

// One builder: the list and its parallel lists, their header entries (none for the pair lists),
// whether the guard holds, the rows, which rows are taken and the texts each gives, one per list.
struct ListBuild {
    std::vector<TextList*> lists{};
    TextList headers{};
    bool headerOnly = false;
    Rows rows{};
    std::function<bool(JsonValue)> takes = [](JsonValue) { return true; };
    std::function<std::optional<TextList>(JsonValue)> entries{};
    Distinct distinct = Distinct::Entry;
    std::function<std::string(JsonValue)> key{};
    Order order = Order::Catalogue;
};

bool listed(const TextList& list, const std::string& text) {
    return std::find(list.begin(), list.end(), text) != list.end();
}

bool isNew(const ListBuild& build, const TextList& texts, TextList& keys, JsonValue row) {
    switch (build.distinct) {
    case Distinct::Entry:
        return !listed(*build.lists[0], texts[0]);
    case Distinct::Id:
        return !listed(*build.lists[1], texts[1]);
    case Distinct::Pair:
        return !listed(*build.lists[0], texts[0]) && !listed(*build.lists[1], texts[1]);
    case Distinct::Key: {
        std::string k = build.key(row);
        if (listed(keys, k)) return false;
        keys.push_back(std::move(k));
        return true;
    }
    }
    return false;
}

// Sorts the entries after the header entry, which stays at index 0 whatever the collation says.
void sortAfterHeader(TextList& list) {
    if (list.size() < 3) return;
    TextList entries(list.begin() + 1, list.end());
    Collation::sortTexts(entries);
    std::copy(entries.begin(), entries.end(), list.begin() + 1);
}

void build(const ListBuild& b) {
    for (size_t i = 0; i < b.lists.size(); ++i) {
        b.lists[i]->clear();
        if (i < b.headers.size()) b.lists[i]->push_back(b.headers[i]);
    }
    if (b.headerOnly) return;
    TextList keys;
    for (JsonValue row : b.rows) {
        if (!b.takes(row)) continue;
        const auto texts = b.entries(row);
        if (!texts || !isNew(b, *texts, keys, row)) continue;
        for (size_t i = 0; i < b.lists.size(); ++i)
            b.lists[i]->push_back((*texts)[i]);
    }
    if (b.order == Order::Sorted) sortAfterHeader(*b.lists[0]);
}

// ---- rows ----------------------------------------------------------------------------------

// Members of an object in document order, or elements of an array by position.
Rows elements(JsonValue container) {
    Rows rows;
    for (JsonValue value : container)
        rows.push_back(value);
    return rows;
}

// Every size record of every product of a dataset keyed by product id, in order.
Rows everySizeRecord(const JsonTree& dataset) {
    Rows rows;
    for (JsonValue product : dataset.root())
        for (JsonValue record : product)
            rows.push_back(record);
    return rows;
}

// ---- entries and filters -------------------------------------------------------------------

// The text forms of the named members of a row; nothing when one is missing or null.
std::optional<TextList> fields(JsonValue row, std::initializer_list<const char*> names) {
    TextList texts;
    for (const char* name : names) {
        const JsonValue value = row[name];
        if (!value.exists()) return std::nullopt;
        texts.emplace_back(value.text());
    }
    return texts;
}

std::function<std::optional<TextList>(JsonValue)> field(const char* name) {
    return [name](JsonValue row) { return fields(row, {name}); };
}

std::optional<TextList> wholeElement(JsonValue row) {
    return TextList{std::string(row.text())};
}

// The row's member of that name is present and reads exactly `text`.
bool equals(JsonValue row, const char* name, const std::string& text) {
    const JsonValue value = row[name];
    return value.exists() && value.text() == text;
}

// A size record whose price, with every blank removed, is not "N/A" (an empty price is priced).
bool priced(JsonValue record) {
    const JsonValue price = record["price"];
    if (!price.exists()) return false;
    std::string text(price.text());
    std::erase(text, ' ');
    return text != "N/A";
}

bool hasPricedRecord(JsonValue records) {
    for (JsonValue record : records)
        if (priced(record)) return true;
    return false;
}

// The choice held by a parent drop-down; its header entry while the parent is not on screen.
template <class D> std::string chosen(const Ref<D>& parent, std::string D::*field, const char* header) {
    if (const D* d = parent.get()) return d->*field;
    return header;
}

// The open detail panel's product id and chosen size; empty without a panel.
std::string detailField(const std::string* ScreenControllers::DetalleFields::*field) {
    const auto* detail = ScreenControllers::detalle.get();
    if (detail == nullptr || detail->*field == nullptr) return {};
    return *(detail->*field);
}

// ---- shared builds -------------------------------------------------------------------------

// The series of a width in the series dataset, sorted.
ListBuild seriesOfWidth(LoadJSONS& store, const std::string& width) {
    return {.lists = {&store.ddserie},
            .headers = {kSerie},
            .headerOnly = width == kAncho,
            .rows = elements(store.itemDataSeries.root()[width]),
            .entries = wholeElement,
            .order = Order::Sorted};
}

// The rims of the tyre-selector records of a width and series, sorted.
ListBuild rimsOfSize(LoadJSONS& store, const std::string& width, const std::string& series) {
    return {.lists = {&store.ddring},
            .headers = {kRin},
            .headerOnly = series == kSerie,
            .rows = everySizeRecord(store.itemDataTireSelector),
            .takes = [width, series](
                         JsonValue r) { return equals(r, "width", width) && equals(r, "series", series); },
            .entries = field("ring"),
            .order = Order::Sorted};
}

// The version rows of the chosen vehicle model sold in the seller's country.
ListBuild versionsInCountry(LoadJSONS& store, TextList& list, const char* header,
                            std::function<bool(JsonValue)> alsoTakes, const char* entry, Order order) {
    const std::string model = chosen(DropDown_modelo::_instance, &DropDown_modelo::selecmodeloid, "0");
    const std::string pais = store.pais;
    return {.lists = {&list},
            .headers = {header},
            .headerOnly = model == "0",
            .rows = elements(store.itemDataVehicleVersions.root()[model]),
            .takes = [pais, alsoTakes](JsonValue r) { return equals(r, pais.c_str(), "X") && alsoTakes(r); },
            .entries = field(entry),
            .order = order};
}

// The databook records of the product the detail panel shows.
Rows detailRecords(LoadJSONS& store) {
    return elements(
        store.itemDataDatabook.root()[detailField(&ScreenControllers::DetalleFields::product_id)]);
}

// The databook records of the product chosen in the quotation's product drop-down.
Rows quotationRecords(LoadJSONS& store) {
    const std::string product = chosen(DropDown_producto_cotizador::_instance,
                                       &DropDown_producto_cotizador::selecproducto_id, kProducto);
    return elements(store.itemDataDatabook.root()[product]);
}

std::string warrantyProductId() {
    return chosen(DropDown_producto_garantia::_instance, &DropDown_producto_garantia::selecproducto_id,
                  kProducto);
}
} // namespace

// ---- countries, sizes and vehicle types ----------------------------------------------------

void LoadJSONS::activarpaises() {
    build({.lists = {&ddpaises},
           .headers = {"*País"},
           .rows = elements(itemDataCountries.root()),
           .entries = wholeElement});
}

void LoadJSONS::activarancho() {
    build({.lists = {&ddancho},
           .headers = {kAncho},
           .rows = elements(itemDataWidths.root()),
           .entries = wholeElement});
}

void LoadJSONS::activarserie() {
    build(seriesOfWidth(*this, chosen(DropDown_ancho::_instance, &DropDown_ancho::selecancho, kAncho)));
}

void LoadJSONS::activarserietire() {
    build(seriesOfWidth(*this,
                        chosen(DropDown_ancho_tire::_instance, &DropDown_ancho_tire::selecancho, kAncho)));
}

void LoadJSONS::activarseriepos() {
    build(
        seriesOfWidth(*this, chosen(DropDown_ancho_pos::_instance, &DropDown_ancho_pos::selecancho, kAncho)));
}

void LoadJSONS::activarrin() {
    build(rimsOfSize(*this, chosen(DropDown_ancho::_instance, &DropDown_ancho::selecancho, kAncho),
                     chosen(DropDown_serie::_instance, &DropDown_serie::selecserie, kSerie)));
}

void LoadJSONS::activarrintire() {
    build(rimsOfSize(*this, chosen(DropDown_ancho_tire::_instance, &DropDown_ancho_tire::selecancho, kAncho),
                     chosen(DropDown_serie_tire::_instance, &DropDown_serie_tire::selecserie, kSerie)));
}

void LoadJSONS::activarrinpos() {
    build(rimsOfSize(*this, chosen(DropDown_ancho_pos::_instance, &DropDown_ancho_pos::selecancho, kAncho),
                     chosen(DropDown_serie_pos::_instance, &DropDown_serie_pos::selecserie, kSerie)));
}

void LoadJSONS::activarsegmento() {
    build({.lists = {&ddsegmento},
           .headers = {"*SEGMENTO"},
           .rows = elements(itemDataSegments.root()),
           .entries = field("description")});
}

// The vehicle types the tyre selector and the quotation compare the choice with.
void LoadJSONS::activarsegmentotire() {
    ddsegmento = {"TIPO DE VEHÍCULO", "AUTOMOVIL", "PICK UP", "SUV / TODO TERRENO", "VAN"};
}

// ---- the vehicle search --------------------------------------------------------------------

void LoadJSONS::activarmarca() {
    build({.lists = {&ddmarca, &ddmarcaid},
           .headers = {"*MARCA DE AUTO", "0"},
           .rows = elements(itemDataVehicleBrands.root()),
           .entries = [](JsonValue member) -> std::optional<TextList> {
               auto description = fields(member, {"description"});
               if (!description) return std::nullopt;
               return TextList{description->front(), std::string(member.key())};
           },
           .distinct = Distinct::Id});
}

void LoadJSONS::activarmodelo() {
    const std::string brand = chosen(DropDown_marca::_instance, &DropDown_marca::selecmarcaid, "0");
    build({.lists = {&ddmodelo, &ddmodeloid},
           .headers = {"*MODELO DE AUTO", "0"},
           .headerOnly = brand == "0",
           .rows = elements(itemDataVehicleModels.root()[brand]),
           .entries = [](JsonValue member) -> std::optional<TextList> {
               auto description = fields(member, {"description"});
               if (!description) return std::nullopt;
               return TextList{description->front(), std::string(member.key())};
           },
           .distinct = Distinct::Id});
}

void LoadJSONS::activaranio() {
    build(versionsInCountry(
        *this, ddanio, "*AÑO DE AUTO", [](JsonValue) { return true; }, "year", Order::Sorted));
    const std::string model = chosen(DropDown_modelo::_instance, &DropDown_modelo::selecmodeloid, "0");
    if (model != "0" && ddanio.size() == 1) MensajeAdvertencia::show("Modelo no disponible en tu país.");
}

void LoadJSONS::activarrinauto() {
    const std::string year = chosen(DropDown_anio::_instance, &DropDown_anio::selecanio, "*AÑO DE AUTO");
    build(versionsInCountry(
        *this, ddrinauto, "RIN", [year](JsonValue r) { return equals(r, "year", year); }, "ring",
        Order::Catalogue));
}

void LoadJSONS::activarmedidaauto() {
    const std::string year = chosen(DropDown_anio::_instance, &DropDown_anio::selecanio, "*AÑO DE AUTO");
    const std::string rim = chosen(DropDown_rin_auto::_instance, &DropDown_rin_auto::selecrinauto, "RIN");
    build(versionsInCountry(
        *this, ddmedidaauto, "MEDIDA",
        [year, rim](JsonValue r) { return equals(r, "year", year) && equals(r, "ring", rim); }, "mesure",
        Order::Catalogue));
}

// ---- the detail panel ----------------------------------------------------------------------

void LoadJSONS::activaranchodetalle() {
    build({.lists = {&ddanchod},
           .headers = {kAncho},
           .rows = detailRecords(*this),
           .entries = field("width"),
           .order = Order::Sorted});
}

void LoadJSONS::activarseriedetalle() {
    const std::string width =
        chosen(DropDown_ancho_detalle::_instance, &DropDown_ancho_detalle::selecancho, kAncho);
    build({.lists = {&ddseried},
           .headers = {kSerie},
           .headerOnly = width == kAncho,
           .rows = detailRecords(*this),
           .takes = [width](JsonValue r) { return equals(r, "width", width); },
           .entries = field("series"),
           .order = Order::Sorted});
}

void LoadJSONS::activarrindetalle() {
    const std::string width =
        chosen(DropDown_ancho_detalle::_instance, &DropDown_ancho_detalle::selecancho, kAncho);
    const std::string series =
        chosen(DropDown_serie_detalle::_instance, &DropDown_serie_detalle::selecserie, kSerie);
    build({.lists = {&ddringd},
           .headers = {kRin},
           .headerOnly = series == kSerie,
           .rows = detailRecords(*this),
           .takes = [width, series](
                        JsonValue r) { return equals(r, "width", width) && equals(r, "series", series); },
           .entries = field("ring"),
           .order = Order::Sorted});
}

void LoadJSONS::activarmesureic_ivdetalle() {
    const std::string width =
        chosen(DropDown_ancho_detalle::_instance, &DropDown_ancho_detalle::selecancho, kAncho);
    const std::string series =
        chosen(DropDown_serie_detalle::_instance, &DropDown_serie_detalle::selecserie, kSerie);
    const std::string rim = chosen(DropDown_rin_detalle::_instance, &DropDown_rin_detalle::selecrin, kRin);
    build({.lists = {&ddmesured, &ddic_ivd},
           .rows = detailRecords(*this),
           .takes =
               [width, series, rim](JsonValue r) {
                   return equals(r, "width", width) && equals(r, "series", series) && equals(r, "ring", rim);
               },
           .entries =
               [](JsonValue r) {
                   return fields(r, {"mesure", "ic_iv"});
               },
           .distinct = Distinct::Pair});
}

void LoadJSONS::activarmesureic_ivdetalletire() {
    const std::string mesure = detailField(&ScreenControllers::DetalleFields::product_mesure);
    build({.lists = {&ddmesuredt, &ddic_ivdt},
           .rows = detailRecords(*this),
           .takes = [mesure](JsonValue r) { return equals(r, "mesure", mesure); },
           .entries =
               [](JsonValue r) {
                   return fields(r, {"mesure", "ic_iv"});
               },
           .distinct = Distinct::Pair});
}

// ---- the quotation -------------------------------------------------------------------------

// The quotation size search appends the entries of a size after this reset.
void LoadJSONS::activarproductotire() {
    build({.lists = {&ddproducto, &ddproducto_id, &ddproducto_data},
           .headers = {kProducto, "0", ""},
           .headerOnly = true});
}

// The products of a brand with at least one priced size, once per design. The empty brand (the
// warranty's brand clearing) lists nothing.
void LoadJSONS::activarproductocotizador(const std::string& brand) {
    const JsonValue databook = itemDataDatabook.root();
    build({.lists = {&ddproducto, &ddproducto_id},
           .headers = {kProducto, "0"},
           .headerOnly = brand.empty(),
           .rows = elements(itemDataProducts.root()),
           .takes =
               [brand, databook](JsonValue product) {
                   if (!equals(product, "brand_id", brand)) return false;
                   const std::string id(product["id"].text());
                   const JsonValue records = databook[id];
                   Log::info("id: " + id);
                   Log::info("nombre: " + std::string(product["design"].text()));
                   Log::info("itemDataDatabook [id].Count: " + std::to_string(records.count()));
                   return hasPricedRecord(records);
               },
           .entries =
               [](JsonValue product) {
                   return fields(product, {"design", "id"});
               }});
}

void LoadJSONS::activaranchocotizador() {
    const std::string product = chosen(DropDown_producto_cotizador::_instance,
                                       &DropDown_producto_cotizador::selecproducto, kProducto);
    build({.lists = {&ddancho},
           .headers = {kAncho},
           .headerOnly = product == kProducto,
           .rows = quotationRecords(*this),
           .takes = priced,
           .entries = field("width")});
}

void LoadJSONS::activarseriecotizador() {
    const std::string width =
        chosen(DropDown_ancho_cotizador::_instance, &DropDown_ancho_cotizador::selecancho, kAncho);
    build({.lists = {&ddserie},
           .headers = {kSerie},
           .headerOnly = width == kAncho,
           .rows = quotationRecords(*this),
           .takes = [width](JsonValue r) { return priced(r) && equals(r, "width", width); },
           .entries = field("series")});
}

void LoadJSONS::activarrincotizador() {
    const std::string width =
        chosen(DropDown_ancho_cotizador::_instance, &DropDown_ancho_cotizador::selecancho, kAncho);
    const std::string series =
        chosen(DropDown_serie_cotizador::_instance, &DropDown_serie_cotizador::selecserie, kSerie);
    build({.lists = {&ddring},
           .headers = {kRin},
           .headerOnly = series == kSerie,
           .rows = quotationRecords(*this),
           .takes =
               [width, series](JsonValue r) {
                   return priced(r) && equals(r, "width", width) && equals(r, "series", series);
               },
           .entries = field("ring")});
}

// Load index entries: "ic_iv characteristic", with the two parts in the parallel lists.
void LoadJSONS::activarindicecotizador() {
    const std::string width =
        chosen(DropDown_ancho_cotizador::_instance, &DropDown_ancho_cotizador::selecancho, kAncho);
    const std::string series =
        chosen(DropDown_serie_cotizador::_instance, &DropDown_serie_cotizador::selecserie, kSerie);
    const std::string rim =
        chosen(DropDown_rin_cotizador::_instance, &DropDown_rin_cotizador::selecrin, kRin);
    build({.lists = {&ddindice, &ddiciv, &ddcaracteristica},
           .headers = {"*INDICE DE CARGA", "0", "0"},
           .headerOnly = rim == kRin,
           .rows = quotationRecords(*this),
           .takes =
               [width, series, rim](JsonValue r) {
                   return priced(r) && equals(r, "width", width) && equals(r, "series", series) &&
                          equals(r, "ring", rim);
               },
           .entries = [](JsonValue r) -> std::optional<TextList> {
               auto parts = fields(r, {"ic_iv", "characteristic"});
               if (!parts) return std::nullopt;
               return TextList{(*parts)[0] + " " + (*parts)[1], (*parts)[0], (*parts)[1]};
           }});
}

// ---- the warranty and the tolerances -------------------------------------------------------

void LoadJSONS::activarmesure_garantia() {
    const std::string product =
        chosen(DropDown_producto_garantia::_instance, &DropDown_producto_garantia::selecproducto, kProducto);
    build({.lists = {&ddmesureg},
           .headers = {kMedidaGarantia},
           .headerOnly = product == kProducto,
           .rows = elements(itemDataDatabook.root()[warrantyProductId()]),
           .entries = field("mesure"),
           .order = Order::Sorted});
}

// One entry per warranty code: "code mesure ic_iv side".
void LoadJSONS::activarcodigo_garantia() {
    const std::string mesure = chosen(DropDown_medida_garantia::_instance,
                                      &DropDown_medida_garantia::selecmedidaauto, kMedidaGarantia);
    const std::string product = warrantyProductId();
    build({.lists = {&ddcodigog},
           .headers = {"*CÓDIGO"},
           .headerOnly = mesure == kMedidaGarantia || product == kProducto,
           .rows = elements(itemDataDatabook.root()[product]),
           .takes =
               [mesure, product](JsonValue r) {
                   return equals(r, "mesure", mesure) && equals(r, "product_id", product);
               },
           .entries = [](JsonValue r) -> std::optional<TextList> {
               auto parts = fields(r, {"code", "mesure", "ic_iv", "side"});
               if (!parts) return std::nullopt;
               return TextList{(*parts)[0] + " " + (*parts)[1] + " " + (*parts)[2] + " " + (*parts)[3]};
           },
           .distinct = Distinct::Key,
           .key = [](JsonValue r) { return std::string(r["code"].text()); },
           .order = Order::Sorted});
}

// The tolerance parameters are read by the size computations themselves; this walk builds no list.
void LoadJSONS::activarparams() {
    for ([[maybe_unused]] JsonValue element : itemDataParams.root()) {
    }
}
