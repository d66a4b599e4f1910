/*
 * Checks how the LoadJSONS store builds the lists behind the catalogue's drop-downs. The fixture
 * parses small JSON samples into the store and places the parent drop-downs without starting them;
 * a test writes a choice straight into a parent, calls one of the store's activar methods and
 * compares the list it leaves. The parents and the store are reached through static instances, so
 * these must be set before a build, and a choice stays in force until a test overwrites it.
 */
#include "catalogue/DropDown_ancho.h"
#include "catalogue/DropDown_ancho_cotizador.h"
#include "catalogue/DropDown_ancho_detalle.h"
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
#include "catalogue/DropDown_serie_tire.h"
#include "catalogue/LoadJSONS.h"
#include "catalogue/ScreenControllers.h"
#include "platform/core/Log.h"
#include "platform/drivers/ScriptDriver.h"
#include "platform/engine/Engine.h"
#include "screens/ScreenParts.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
// A small catalogue: every rule group of the builders has rows that pass and rows that must not.
constexpr const char* kWidths = R"(["215", "185", "205", "31", 195])";
// The series of 205 are unsorted with 45 twice, which gives 45, 50, 55. Those of 31 bring out text
// order: comparing character by character puts "100" before "35" and "9.5" after "80". The null
// under 185 must read as no series at all.
constexpr const char* kSeries =
    R"({"205": ["55", "45", "50", "45"], "31": ["9.5", "80", "100", "35"], "185": null})";
// For 205/55 the rims are gathered over both products: 16, 9 and 10 from the first, 17 and a
// repeated 16 from the second. Rows with no ring or a null one add nothing, and 15 belongs to
// series 60. Sorted as text the result is 10, 16, 17, 9.
constexpr const char* kTireSelector = R"({
  "11": [{"width": "205", "series": "55", "ring": "16"}, {"width": "205", "series": "55", "ring": "9"},
         {"width": "205", "series": "55", "ring": "10"}, {"width": "205", "series": "55"},
         {"width": "205", "series": "55", "ring": null}, {"width": "205", "series": "60", "ring": "15"}],
  "12": [{"width": "205", "series": "55", "ring": "17"}, {"width": "205", "series": "55", "ring": "16"}]})";
constexpr const char* kSegments =
    R"([{"id": "1", "description": "Pasajero"}, {"id": "2", "description": "SUV"},
        {"id": "3", "description": "Pasajero"}, {"id": "4"}])";
constexpr const char* kBrands = R"({"1": {"description": "AUSTRAL"}, "0": {"description": "CERO"},
  "2": {"description": "CÓNDOR"}, "3": null, "4": {"id": "4"}, "1": {"description": "OTRA"}})";
// Model key 0 must be dropped, because "0" is the id that goes with the header entry.
constexpr const char* kModels = R"({"1": {"101": {"description": "BRÍO"}, "102": {"description": "VENTO"},
  "0": {"description": "NINGUNO"}}})";
// A row counts for a country when the column of that name is filled, here with "X", so the store's
// pais must be spelled like these keys. For peru, model 101 gives 2018 and 2016; 2017 has an empty
// column and 2015 has none. Model 102 counts for chile but not for peru.
constexpr const char* kVersions = R"({
  "101": [{"year": "2018", "ring": "16", "mesure": "195/55R16", "peru": "X"},
          {"year": "2016", "ring": "15", "mesure": "185/65R15", "peru": "X"},
          {"year": "2018", "ring": "15", "mesure": "185/65R15", "peru": "X"},
          {"year": "2018", "ring": "15", "mesure": "185/60R15", "peru": "X"},
          {"year": "2017", "ring": "14", "mesure": "175/70R14", "peru": ""},
          {"year": "2015", "ring": "14", "mesure": "175/70R14"}],
  "102": [{"year": "2020", "ring": "17", "mesure": "215/55R17", "peru": "", "chile": "X"}]})";
// Ids are numbers here but text keys in the databook, so the two have to be matched as text.
// Products 11 and 14 share brand and design, and the first stands for both; 12 has no priced row,
// 15 has no rows and 16 has no brand.
constexpr const char* kProducts = R"([
  {"id": 11, "brand_id": 1, "design": "Rodada"}, {"id": 12, "brand_id": 1, "design": "Sin Precio"},
  {"id": 13, "brand_id": 2, "design": "Halcón"}, {"id": 14, "brand_id": 1, "design": "Rodada"},
  {"id": 15, "brand_id": 1, "design": "Sin Medidas"}, {"id": 16, "design": "Sin Marca"}])";
// The prices "N/A" and " N / A " mean not priced, while an empty price counts as priced. Under key
// 11, code 104 appears twice with different sides, 108 differs from the first 104 by its
// characteristic, and 110 carries product id 99. The one row of 195/65R15 is N/A, which separates
// the builders that test the price from those that don't.
constexpr const char* kDatabook = R"({
  "11": [
    {"product_id": "11", "width": "205", "series": "55", "ring": "16", "mesure": "205/55R16", "ic_iv": "91V",
     "characteristic": "", "side": "BSW", "code": "104", "price": "118.40"},
    {"product_id": "11", "width": "205", "series": "55", "ring": "16", "mesure": "205/55R16", "ic_iv": "94W",
     "characteristic": "", "side": "BSW", "code": "105", "price": " N / A "},
    {"product_id": "11", "width": "205", "series": "55", "ring": "17", "mesure": "205/55R17", "ic_iv": "91V",
     "characteristic": "", "side": "BSW", "code": "106", "price": ""},
    {"product_id": "11", "width": "195", "series": "65", "ring": "15", "mesure": "195/65R15", "ic_iv": "88H",
     "characteristic": "", "side": "BSW", "code": "107", "price": "N/A"},
    {"product_id": "11", "width": "205", "series": "55", "ring": "16", "mesure": "205/55R16", "ic_iv": "91V",
     "characteristic": "", "side": "WSW", "code": "104", "price": "120"},
    {"product_id": "11", "width": "205", "series": "55", "ring": "16", "mesure": "205/55R16", "ic_iv": "91V",
     "characteristic": "XL", "side": "BSW", "code": "108", "price": "99"},
    {"product_id": "99", "width": "205", "series": "55", "ring": "16", "mesure": "205/55R16", "ic_iv": "91V",
     "characteristic": "", "side": "BSW", "code": "110", "price": "N/A"},
    {"product_id": "11", "width": "185", "series": "65", "ring": "15", "mesure": "185/65R15", "ic_iv": "88T",
     "characteristic": "", "side": "BSW", "code": "109", "price": "70"}],
  "12": [{"width": "185", "series": "65", "ring": "15", "price": "N/A"}, {"width": "185", "price": " N/A "}],
  "13": [{"width": "225", "series": "45", "ring": "17", "price": "50"}],
  "14": [{"width": "175", "series": "70", "ring": "13", "price": "10"}],
  "15": []})";
constexpr const char* kCountries = R"(["Perú", "México", "Perú", "Chile"])";

constexpr const char* kModelNotSold = "Modelo no disponible en tu país.";

// The store with the fixture parsed, on a screen with the warning popup, and the parent
// drop-downs placed as their single instances (not started, so nothing fills by itself).
class SelectionLists : public ::testing::Test {
protected:
    void SetUp() override {
        LoadJSONS::_instance = store;
        store->pais = "peru";
        store->itemDataWidths = JsonDocument::parse(kWidths);
        store->itemDataSeries = JsonDocument::parse(kSeries);
        store->itemDataTireSelector = JsonDocument::parse(kTireSelector);
        store->itemDataSegments = JsonDocument::parse(kSegments);
        store->itemDataVehicleBrands = JsonDocument::parse(kBrands);
        store->itemDataVehicleModels = JsonDocument::parse(kModels);
        store->itemDataVehicleVersions = JsonDocument::parse(kVersions);
        store->itemDataProducts = JsonDocument::parse(kProducts);
        store->itemDataDatabook = JsonDocument::parse(kDatabook);
        store->itemDataCountries = JsonDocument::parse(kCountries);
        // A sample that doesn't parse can give a header-only list, which is also what the guard
        // tests expect. Stopping here keeps a slip in these samples from passing as a right
        // answer; a fatal failure in SetUp skips the test body.
        ASSERT_TRUE(store->itemDataDatabook.ok() && store->itemDataVehicleVersions.ok() &&
                    store->itemDataSeries.ok());
        // The panel is given the addresses of the two fixture strings, so a test that assigns
        // product_mesure changes what the detail builders read from then on.
        ScreenControllers::detalle.attach(detailPanel, {&product_id, &product_mesure});
    }
    void TearDown() override { LoadJSONS::_instance.reset(); }

    // Adds the component to a new child and registers it by hand as the single instance of D. The
    // children share the name dd, so they can be told apart through _instance but not by name.
    template <class D> D& placed() {
        auto& dropdown = engine.root().addChild("dd").add<D>();
        D::_instance = &dropdown;
        return dropdown;
    }
    std::vector<std::string> popups() { return ScriptDriver(engine).popups(); }

    // Returns true just to serve as the initialiser of opened, which makes the screen exist before
    // the members declared below it are built.
    static bool openScreen(Engine& engine) {
        engine.registerScreen("Prueba", [](SceneObject& root) { ScreenParts::addScreenServices(root); });
        engine.openFirstScreen("Prueba");
        engine.step();
        return true;
    }

    // The order of the members is the order of set-up: the engine, the opened screen, then the
    // panel and the drop-downs, which are added under engine.root(). Moving opened below them
    // would run placed() before the screen is open.
    Engine engine;
    bool opened = openScreen(engine);
    std::shared_ptr<LoadJSONS> store = std::make_shared<LoadJSONS>();
    Component& detailPanel = engine.root().addChild("Detalle").add<Component>();
    std::string product_id = "11", product_mesure;

    DropDown_ancho& ancho = placed<DropDown_ancho>();
    DropDown_serie& serie = placed<DropDown_serie>();
    DropDown_ancho_tire& anchoTire = placed<DropDown_ancho_tire>();
    DropDown_serie_tire& serieTire = placed<DropDown_serie_tire>();
    DropDown_marca& marca = placed<DropDown_marca>();
    DropDown_modelo& modelo = placed<DropDown_modelo>();
    DropDown_anio& anio = placed<DropDown_anio>();
    DropDown_rin_auto& rinAuto = placed<DropDown_rin_auto>();
    DropDown_ancho_detalle& anchoDetalle = placed<DropDown_ancho_detalle>();
    DropDown_serie_detalle& serieDetalle = placed<DropDown_serie_detalle>();
    DropDown_rin_detalle& rinDetalle = placed<DropDown_rin_detalle>();
    DropDown_producto_cotizador& productoCotizador = placed<DropDown_producto_cotizador>();
    DropDown_ancho_cotizador& anchoCotizador = placed<DropDown_ancho_cotizador>();
    DropDown_serie_cotizador& serieCotizador = placed<DropDown_serie_cotizador>();
    DropDown_rin_cotizador& rinCotizador = placed<DropDown_rin_cotizador>();
    DropDown_producto_garantia& productoGarantia = placed<DropDown_producto_garantia>();
    DropDown_medida_garantia& medidaGarantia = placed<DropDown_medida_garantia>();
};

using TextList = std::vector<std::string>;

// One build: what the seller has chosen before it, the builder, and the list it leaves.
struct BuildCase {
    const char* name;
    std::function<void()> choose;
    std::function<void()> build;
    // Points into the store because the list is read after build has run; a copy taken when the
    // table is made would hold the old entries.
    const TextList* list;
    TextList expected;
};

// A wrong list is reported under its case name and the remaining cases still run. Choices are not
// undone between cases, so a later case can depend on an earlier one.
void expectBuilds(const std::vector<BuildCase>& cases) {
    for (const auto& c : cases) {
        c.choose();
        c.build();
        EXPECT_EQ(*c.list, c.expected) << c.name;
    }
}
} // namespace

TEST_F(SelectionLists, GuardsLeaveOnlyTheHeaderWhileAParentShowsItsHeader) {
    auto& s = *store;
    auto nothing = [] {};
    // Lists left full by an earlier build are emptied down to their header.
    s.ddserie = s.ddring = s.ddmodelo = s.ddanio = {"old"};
    // A header in one parent has to stop the build even when the other holds a real choice, as
    // with width 205 and *SERIE. Brand and model are judged by their id instead, where "0" stands
    // for the header.
    expectBuilds({
        {"series of *ANCHO",
         [&] { ancho.selecancho = "*ANCHO"; },
         [&] { s.activarserie(); },
         &s.ddserie,
         {"*SERIE"}},
        {"tyre series of *ANCHO",
         [&] { anchoTire.selecancho = "*ANCHO"; },
         [&] { s.activarserietire(); },
         &s.ddserie,
         {"*SERIE"}},
        {"rims of *SERIE",
         [&] { ancho.selecancho = "205", serie.selecserie = "*SERIE"; },
         [&] { s.activarrin(); },
         &s.ddring,
         {"*RIN"}},
        {"models of brand 0",
         [&] { marca.selecmarcaid = "0"; },
         [&] { s.activarmodelo(); },
         &s.ddmodeloid,
         {"0"}},
        {"years of model 0",
         [&] { modelo.selecmodeloid = "0"; },
         [&] { s.activaranio(); },
         &s.ddanio,
         {"*AÑO DE AUTO"}},
        {"detail series of *ANCHO",
         [&] { anchoDetalle.selecancho = "*ANCHO"; },
         [&] { s.activarseriedetalle(); },
         &s.ddseried,
         {"*SERIE"}},
        {"detail rims of *SERIE",
         [&] { serieDetalle.selecserie = "*SERIE"; },
         [&] { s.activarrindetalle(); },
         &s.ddringd,
         {"*RIN"}},
        {"quotation widths without product",
         [&] {
             // Product id 11 has priced rows, so the header in the name is what has to stop this
             // build.
             productoCotizador.selecproducto = "*NOMBRE DEL PRODUCTO",
             productoCotizador.selecproducto_id = "11";
         },
         [&] { s.activaranchocotizador(); },
         &s.ddancho,
         {"*ANCHO"}},
        {"quotation load index of *RIN",
         [&] {
             anchoCotizador.selecancho = "205", serieCotizador.selecserie = "55",
             rinCotizador.selecrin = "*RIN";
         },
         [&] { s.activarindicecotizador(); },
         &s.ddiciv,
         {"0"}},
        {"warranty sizes without product",
         [&] { productoGarantia.selecproducto = "*NOMBRE DEL PRODUCTO"; },
         [&] { s.activarmesure_garantia(); },
         &s.ddmesureg,
         {"*MEDIDA"}},
        {"warranty codes of *MEDIDA",
         [&] { productoGarantia.selecproducto_id = "11", medidaGarantia.selecmedidaauto = "*MEDIDA"; },
         [&] { s.activarcodigo_garantia(); },
         &s.ddcodigog,
         {"*CÓDIGO"}},
        {"warranty codes without product id",
         [&] {
             productoGarantia.selecproducto_id = "*NOMBRE DEL PRODUCTO",
             medidaGarantia.selecmedidaauto = "205/55R16";
         },
         [&] { s.activarcodigo_garantia(); },
         &s.ddcodigog,
         {"*CÓDIGO"}},
        {"tyre products", nothing, [&] { s.activarproductotire(); }, &s.ddproducto_data, {""}},
    });
    // The last case resets three parallel lists, each with its own first entry: the header for the
    // name, "0" for the id and an empty text for the data.
    EXPECT_EQ(s.ddproducto, TextList{"*NOMBRE DEL PRODUCTO"});
    EXPECT_EQ(s.ddproducto_id, TextList{"0"});
    EXPECT_EQ(s.ddmodelo, TextList{"*MODELO DE AUTO"});
    // The guard must act before the versions are looked up, because a model without versions does
    // raise a warning.
    EXPECT_TRUE(popups().empty()) << "model 0 warns of nothing";
}

TEST_F(SelectionLists, SortedListsCompareAsTextAndTheOthersKeepTheCatalogueOrder) {
    auto& s = *store;
    // Choices run on from case to case: the years case picks model 101, the next adds year 2018
    // and the sizes case adds rim 15, which leaves 185/65R15 and 185/60R15. The detail widths and
    // the warranty sizes include the 195 row priced N/A, so these two builders don't test the
    // price.
    expectBuilds({
        {"countries, distinct",
         [] {},
         [&] { s.activarpaises(); },
         &s.ddpaises,
         {"*País", "Perú", "México", "Chile"}},
        {"widths, catalogue order and number text",
         [] {},
         [&] { s.activarancho(); },
         &s.ddancho,
         {"*ANCHO", "215", "185", "205", "31", "195"}},
        {"series sorted, distinct",
         [&] { ancho.selecancho = "205"; },
         [&] { s.activarserie(); },
         &s.ddserie,
         {"*SERIE", "45", "50", "55"}},
        {"series as text: 100 before 35, 9.5 after 80",
         [&] { anchoTire.selecancho = "31"; },
         [&] { s.activarserietire(); },
         &s.ddserie,
         {"*SERIE", "100", "35", "80", "9.5"}},
        {"a width without a series member",
         [&] { ancho.selecancho = "185"; },
         [&] { s.activarserie(); },
         &s.ddserie,
         {"*SERIE"}},
        {"rims of every product sorted as text, records without a ring skipped",
         [&] { ancho.selecancho = "205", serie.selecserie = "55"; },
         [&] { s.activarrin(); },
         &s.ddring,
         {"*RIN", "10", "16", "17", "9"}},
        {"segments, distinct, a row without description skipped",
         [] {},
         [&] { s.activarsegmento(); },
         &s.ddsegmento,
         {"*SEGMENTO", "Pasajero", "SUV"}},
        {"vehicle types, fixed",
         [] {},
         [&] { s.activarsegmentotire(); },
         &s.ddsegmento,
         {"TIPO DE VEHÍCULO", "AUTOMOVIL", "PICK UP", "SUV / TODO TERRENO", "VAN"}},
        {"years sorted",
         [&] { modelo.selecmodeloid = "101"; },
         [&] { s.activaranio(); },
         &s.ddanio,
         {"*AÑO DE AUTO", "2016", "2018"}},
        {"vehicle rims in catalogue order",
         [&] { anio.selecanio = "2018"; },
         [&] { s.activarrinauto(); },
         &s.ddrinauto,
         {"RIN", "16", "15"}},
        {"vehicle sizes in catalogue order",
         [&] { rinAuto.selecrinauto = "15"; },
         [&] { s.activarmedidaauto(); },
         &s.ddmedidaauto,
         {"MEDIDA", "185/65R15", "185/60R15"}},
        {"detail widths sorted",
         [] {},
         [&] { s.activaranchodetalle(); },
         &s.ddanchod,
         {"*ANCHO", "185", "195", "205"}},
        {"detail rims",
         [&] { anchoDetalle.selecancho = "205", serieDetalle.selecserie = "55"; },
         [&] { s.activarrindetalle(); },
         &s.ddringd,
         {"*RIN", "16", "17"}},
        {"warranty sizes sorted",
         [&] { productoGarantia.selecproducto = "Rodada", productoGarantia.selecproducto_id = "11"; },
         [&] { s.activarmesure_garantia(); },
         &s.ddmesureg,
         {"*MEDIDA", "185/65R15", "195/65R15", "205/55R16", "205/55R17"}},
    });
}

TEST_F(SelectionLists, QuotationListsTakeOnlyPricedRowsOfTheChosenProduct) {
    auto& s = *store;
    productoCotizador.selecproducto = "Rodada";
    productoCotizador.selecproducto_id = "11";
    // Widths keep the catalogue order, 205 before 185, and 195 drops out with its N/A row. With
    // 205 and 55 chosen, rim 17 is listed by its empty price. The last case picks product 77,
    // which the databook doesn't hold, and must get the header alone.
    expectBuilds({
        // " N / A " and "N/A" are not priced; the empty price is.
        {"widths", [] {}, [&] { s.activaranchocotizador(); }, &s.ddancho, {"*ANCHO", "205", "185"}},
        {"series",
         [&] { anchoCotizador.selecancho = "205"; },
         [&] { s.activarseriecotizador(); },
         &s.ddserie,
         {"*SERIE", "55"}},
        {"rims, the empty price included",
         [&] { serieCotizador.selecserie = "55"; },
         [&] { s.activarrincotizador(); },
         &s.ddring,
         {"*RIN", "16", "17"}},
        {"a series whose only row is N/A",
         [&] { anchoCotizador.selecancho = "195"; },
         [&] { s.activarseriecotizador(); },
         &s.ddserie,
         {"*SERIE"}},
        {"a product without databook rows",
         [&] { productoCotizador.selecproducto_id = "77", anchoCotizador.selecancho = "205"; },
         [&] { s.activaranchocotizador(); },
         &s.ddancho,
         {"*ANCHO"}},
    });
    // Undoes the 77 of the last case; width 205 and series 55 are still chosen, so the rim
    // completes the choice.
    productoCotizador.selecproducto_id = "11";
    rinCotizador.selecrin = "16";
    s.activarindicecotizador();
    // 94W is N/A; the second "91V " row is a repeat; each entry keeps its two parts aligned.
    EXPECT_EQ(s.ddindice, (TextList{"*INDICE DE CARGA", "91V ", "91V XL"}));
    // Repeats are judged on the joined text of ic_iv, a space and the characteristic, so 91V may
    // stand here twice.
    EXPECT_EQ(s.ddiciv, (TextList{"0", "91V", "91V"}));
    EXPECT_EQ(s.ddcaracteristica, (TextList{"0", "", "XL"}));
}

TEST_F(SelectionLists, ProductsOfABrandNeedAPriceAndAreListedOncePerDesign) {
    auto& s = *store;
    s.ddproducto_data = {"kept"};
    struct Case {
        const char* brand;
        TextList designs, ids;
    };
    // Brand 1 has four products but lists one: 12 is not priced, 14 repeats the design Rodada and
    // 15 has no rows. The empty brand must not pick up product 16, which has no brand_id.
    for (const auto& c :
         {Case{"1", {"*NOMBRE DEL PRODUCTO", "Rodada"}, {"0", "11"}},
          Case{"2", {"*NOMBRE DEL PRODUCTO", "Halcón"}, {"0", "13"}},
          Case{"3", {"*NOMBRE DEL PRODUCTO"}, {"0"}}, Case{"", {"*NOMBRE DEL PRODUCTO"}, {"0"}}}) {
        Log::Capture log;
        s.activarproductocotizador(c.brand);
        EXPECT_EQ(s.ddproducto, c.designs) << c.brand;
        EXPECT_EQ(s.ddproducto_id, c.ids) << c.brand;
        if (std::string(c.brand) == "1") {
            EXPECT_TRUE(log.contains("id: 12"));
            EXPECT_TRUE(log.contains("nombre: Sin Precio"));
            EXPECT_TRUE(log.contains("itemDataDatabook [id].Count: 2"));
        }
    }
    // The tyre products builder resets this list, but the quotation builder must leave it as it
    // was.
    EXPECT_EQ(s.ddproducto_data, TextList{"kept"});
}

TEST_F(SelectionLists, ParallelListsStayAlignedAndTestTheirOwnDistinctRule) {
    auto& s = *store;
    s.activarmarca();
    // Key "0" is never listed, a null member or one without description adds nothing, and a
    // repeated key keeps its first description.
    EXPECT_EQ(s.ddmarca, (TextList{"*MARCA DE AUTO", "AUSTRAL", "CÓNDOR"}));
    EXPECT_EQ(s.ddmarcaid, (TextList{"0", "1", "2"}));
    marca.selecmarcaid = "1";
    s.activarmodelo();
    EXPECT_EQ(s.ddmodelo, (TextList{"*MODELO DE AUTO", "BRÍO", "VENTO"}));
    EXPECT_EQ(s.ddmodeloid, (TextList{"0", "101", "102"}));

    // Detail pairs: the first of two rows with one mesure, no header.
    anchoDetalle.selecancho = "205";
    serieDetalle.selecserie = "55";
    rinDetalle.selecrin = "16";
    s.activarmesureic_ivdetalle();
    EXPECT_EQ(s.ddmesured, TextList{"205/55R16"});
    EXPECT_EQ(s.ddic_ivd, TextList{"91V"});
    // Reaches the builder through the pointer attached in SetUp. This variant goes by the mesure
    // and not by the three detail drop-downs, which still say rim 16.
    product_mesure = "205/55R17";
    s.activarmesureic_ivdetalletire();
    EXPECT_EQ(s.ddmesuredt, TextList{"205/55R17"});
    EXPECT_EQ(s.ddic_ivdt, TextList{"91V"});
    // With no detail panel on screen the detail lists are empty or hold their header.
    engine.destroy(&detailPanel.obj());
    s.activaranchodetalle();
    s.activarmesureic_ivdetalletire();
    EXPECT_EQ(s.ddanchod, TextList{"*ANCHO"});
    // Both lists held an entry from the build above, so finding them empty shows that they are
    // cleared even without a panel.
    EXPECT_TRUE(s.ddmesuredt.empty() && s.ddic_ivdt.empty());
}

TEST_F(SelectionLists, WarrantyCodesAreOnePerCodeOfTheChosenProductAndSize) {
    auto& s = *store;
    productoGarantia.selecproducto = "Rodada";
    productoGarantia.selecproducto_id = "11";
    medidaGarantia.selecmedidaauto = "205/55R16";
    // Price plays no part here: 105 is listed although it is N/A. The text is made of code,
    // mesure, ic_iv and side, so the XL of 108 doesn't appear, and 106 is dropped for its size
    // 205/55R17.
    s.activarcodigo_garantia();
    // Code 104 twice gives its first row; code 110 belongs to another product id.
    EXPECT_EQ(s.ddcodigog, (TextList{"*CÓDIGO", "104 205/55R16 91V BSW", "105 205/55R16 94W BSW",
                                     "108 205/55R16 91V BSW"}));
}

TEST_F(SelectionLists, YearsFollowTheSellersCountryColumnAndWarnWhenTheModelIsNotSoldThere) {
    auto& s = *store;
    modelo.selecmodeloid = "102";
    s.activaranio();
    EXPECT_EQ(s.ddanio, TextList{"*AÑO DE AUTO"});
    EXPECT_EQ(popups(), TextList{kModelNotSold});
    s.pais = "chile";
    s.activaranio();
    EXPECT_EQ(s.ddanio, (TextList{"*AÑO DE AUTO", "2020"}));
    // Still the one popup from the first build, since popups stay open between builds: a list that
    // gets a year adds no warning.
    EXPECT_EQ(popups().size(), 1u);
    // A model without versions warns too; a model whose rows lack the column adds nothing.
    modelo.selecmodeloid = "999";
    s.activaranio();
    EXPECT_EQ(popups().size(), 2u);
}

TEST_F(SelectionLists, MissingParentsAndEmptyDatasetsGiveHeadersOnly) {
    auto& s = *store;
    // The choice goes away with its drop-down, so the builder must treat a missing parent like one
    // that shows its header. The ancho reference is not used after this.
    engine.destroy(&ancho.obj());
    s.activarserie();
    EXPECT_EQ(s.ddserie, TextList{"*SERIE"});
    // One source is an empty array and the other isn't JSON at all; both must end as a list with
    // just its header.
    s.itemDataWidths = JsonDocument::parse("[]");
    s.itemDataCountries = JsonDocument::parse("not json");
    s.activarancho();
    s.activarpaises();
    EXPECT_EQ(s.ddancho, TextList{"*ANCHO"});
    EXPECT_EQ(s.ddpaises, TextList{"*País"});
}
