#include "catalogue/DropDown.h"
#include "catalogue/DropDown_ancho_detalle.h"
#include "catalogue/DropDown_ancho_pos.h"
#include "catalogue/DropDown_ancho_tire.h"
#include "catalogue/DropDown_anio.h"
#include "catalogue/DropDown_codigo_garantia.h"
#include "catalogue/DropDown_frenos_toolbox.h"
#include "catalogue/DropDown_marca.h"
#include "catalogue/DropDown_medida_auto.h"
#include "catalogue/DropDown_medida_garantia.h"
#include "catalogue/DropDown_modelo.h"
#include "catalogue/DropDown_paises.h"
#include "catalogue/DropDown_producto_cotizador.h"
#include "catalogue/DropDown_producto_garantia.h"
#include "catalogue/DropDown_producto_tire.h"
#include "catalogue/DropDown_rin_auto.h"
#include "catalogue/DropDown_rin_detalle.h"
#include "catalogue/DropDown_rin_pos.h"
#include "catalogue/DropDown_rin_tire.h"
#include "catalogue/DropDown_segmento.h"
#include "catalogue/DropDown_segmento_tire.h"
#include "catalogue/DropDown_serie_detalle.h"
#include "catalogue/DropDown_serie_pos.h"
#include "catalogue/DropDown_serie_tire.h"
#include "catalogue/DropDown_vehiculo_toolbox.h"
#include "catalogue/LoadJSONS.h"
#include "catalogue/ScreenControllers.h"
#include "platform/core/Log.h"
#include "platform/drivers/ScriptDriver.h"
#include "platform/engine/Engine.h"
#include "screens/ScreenParts.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
using TextList = std::vector<std::string>;

constexpr const char* kWidths = R"(["195", "205"])";
// Series stand here in descending order while the drop-downs show them ascending: 205 gives "50",
// "55".
constexpr const char* kSeries = R"({"195": ["65", "60"], "205": ["55", "50"]})";
// 205/55 comes with rims 16 and 17. There is no record for 195/60, although kSeries offers it, so
// that pick leaves the rim list with its header alone.
constexpr const char* kTireSelector = R"({"11": [
  {"width": "205", "series": "55", "ring": "16"}, {"width": "205", "series": "55", "ring": "17"},
  {"width": "205", "series": "50", "ring": "16"}, {"width": "195", "series": "65", "ring": "15"}]})";
// Brand 1 owns products 11 and 13, brand 2 owns 12, and no product belongs to brand 3; the
// warranty test depends on this split.
constexpr const char* kProducts = R"([{"id": 11, "brand_id": 1, "design": "Rodada"},
  {"id": 12, "brand_id": 2, "design": "Halcón"}, {"id": 13, "brand_id": 1, "design": "Sin Precio"}])";
// Product 11 has one priced size and one marked N/A, and both appear in the warranty size list.
// Product 13 has a single N/A record and does not appear in the warranty product list.
constexpr const char* kDatabook = R"({
  "11": [{"product_id": "11", "width": "205", "series": "55", "ring": "16", "mesure": "205/55R16", "ic_iv": "91V",
          "side": "BSW", "code": "104", "price": "118.40"},
         {"product_id": "11", "width": "195", "series": "65", "ring": "15", "mesure": "195/65R15", "ic_iv": "88H",
          "side": "BSW", "code": "107", "price": "N/A"}],
  "12": [{"product_id": "12", "width": "225", "series": "45", "ring": "17", "mesure": "225/45R17", "ic_iv": "94W",
          "side": "BSW", "code": "301", "price": "150"}],
  "13": [{"product_id": "13", "width": "175", "price": "N/A"}]})";
constexpr const char* kBrands = R"({"1": {"description": "AUSTRAL"}})";
constexpr const char* kModels = R"({"1": {"101": {"description": "BRÍO"}}})";
// The ids link the three vehicle texts: brand "1" leads to model "101", which leads to these
// versions. Both share year and rim, so the size is what tells them apart. The "peru" field
// carries the same name as the pais set in SetUp().
constexpr const char* kVersions =
    R"({"101": [{"year": "2018", "ring": "15", "mesure": "185/65R15", "peru": "X"},
  {"year": "2018", "ring": "15", "mesure": "185/60R15", "peru": "X"}]})";
constexpr const char* kSegments = R"([{"description": "Pasajero"}, {"description": "SUV"}])";

// Stand-ins of the later screens' controllers, attached as those controllers will be.
struct TireSelectorStandIn : Component {
    std::string w, s, r, ra, ma;
    // Picks arrive through these addresses by position. All five are std::string, so the compiler
    // would not notice two of them swapped. They start empty, which the tests read as "nothing
    // handed over yet".
    void start() override { ScreenControllers::tireSelector.attach(*this, {&w, &s, &r, &ra, &ma}); }
};
struct FichaTecnicaStandIn : Component {
    // Receives the position in the list, not the text; 0 is the header.
    int segmento = 0;
    void start() override { ScreenControllers::fichaTecnica.attach(*this, {&segmento}); }
};
struct DetalleStandIn : Component {
    // Here a value also goes to the drop-downs: the preset product_id "11" decides which kDatabook
    // records fill the detail lists.
    std::string product_id = "11", product_mesure;
    void start() override { ScreenControllers::detalle.attach(*this, {&product_id, &product_mesure}); }
};
// The quotation size search: appends the one product of size 205/55R16, as the real one would.
struct QuotationStandIn : Component {
    int searches = 0;
    void start() override {
        ScreenControllers::cotizador.attach(*this, {[this] { agregaritemllanta2(); }});
    }
    void agregaritemllanta2() {
        // Counted before the rim is looked at, so a search that finds nothing counts as well.
        ++searches;
        auto& store = *LoadJSONS::_instance;
        if (DropDown_rin_tire::_instance->selecrin != "16") return;
        // One position in the three lists describes one product: shown text, id and cart key. A
        // push to one needs a push to the other two, or a pick would be stored with another
        // product's id or key.
        store.ddproducto.push_back("Rodada 205/55R16 91V PVP:$118.40");
        store.ddproducto_id.push_back("11");
        store.ddproducto_data.push_back("11_205_55_16_91V__205/55R16_118.40");
    }
};
struct WarrantyStandIn : Component {
    // Each entry holds the callback's name and the drop-down's value at the moment of the call, so
    // the tests can check both the order of the calls and whether a reset had already happened.
    std::vector<std::string> calls;
    void start() override {
        // The callbacks are told apart by position: first the one that clears the result, then the
        // one that searches by code.
        ScreenControllers::garantia.attach(
            *this,
            {[this] { calls.push_back("limpiar " + DropDown_medida_garantia::_instance->selecmedidaauto); },
             [this] { calls.push_back("buscar " + DropDown_codigo_garantia::_instance->seleccodigoauto); }});
    }
};

// A drop-down as the screen layouts place it: the control, the component and the binding.
template <class D> void placeDropDown(SceneObject& root, const std::string& name) {
    // The tests look a drop-down up by this object name, while the component is reached through
    // the static _instance of its class.
    SceneObject& object = root.addChild(name);
    auto& control = object.add<Dropdown>();
    auto& dropdown = object.add<D>();
    // Set while the screen is being built, ahead of the engine step in open(), because the
    // component fills its list through this pointer.
    dropdown.dropdown = &control;
    // Without this binding a new choice would change the control but would not reach the
    // component, and the rest of the chain would stay as it was.
    control.onValueChanged.push_back(ScreenParts::bindIndex(dropdown, &D::Dropdown_IndexChanged));
}

// The front chain in the order its resets travel: vehicle type, width, series, rim, product.
void frontSize(SceneObject& root) {
    placeDropDown<DropDown_segmento_tire>(root, "DropDown_segmento_tire");
    placeDropDown<DropDown_ancho_tire>(root, "DropDown_ancho_tire");
    placeDropDown<DropDown_serie_tire>(root, "DropDown_serie_tire");
    placeDropDown<DropDown_rin_tire>(root, "DropDown_rin_tire");
    placeDropDown<DropDown_producto_tire>(root, "DropDown_producto_tire");
}

class CatalogueDropDowns : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to happen before open(): the drop-downs take their first entries from this store.
        // The JSON is parsed again for each test, so lists changed by one test do not carry over
        // into the next.
        LoadJSONS::_instance = store;
        store->pais = "peru";
        store->itemDataWidths = JsonDocument::parse(kWidths);
        store->itemDataSeries = JsonDocument::parse(kSeries);
        store->itemDataTireSelector = JsonDocument::parse(kTireSelector);
        store->itemDataProducts = JsonDocument::parse(kProducts);
        store->itemDataDatabook = JsonDocument::parse(kDatabook);
        store->itemDataVehicleBrands = JsonDocument::parse(kBrands);
        store->itemDataVehicleModels = JsonDocument::parse(kModels);
        store->itemDataVehicleVersions = JsonDocument::parse(kVersions);
        store->itemDataSegments = JsonDocument::parse(kSegments);
    }
    // Clears the static reference so that the next test cannot pick up this store. The member
    // `store` still holds the object until the fixture is destroyed.
    void TearDown() override { LoadJSONS::_instance.reset(); }

    // Opens a screen of that name holding the popup services, the stand-ins and the drop-downs.
    void open(const std::string& screen, std::function<void(SceneObject&)> layout) {
        // The layout is captured by value, so the screen builder does not depend on this
        // function's parameter staying alive.
        engine.registerScreen(screen, [layout](SceneObject& root) {
            ScreenParts::addScreenServices(root);
            root.addChild("Controlador").add<TireSelectorStandIn>();
            root.addChild("Cotizador").add<QuotationStandIn>();
            layout(root);
        });
        engine.openFirstScreen(screen);
        // After this step the start() methods have run: the controllers are attached and the first
        // lists are filled.
        engine.step();
    }
    // Both accessors dereference the result of a search in the open screen, so open() has to come
    // first.
    TireSelectorStandIn& selector() { return *engine.findComponent<TireSelectorStandIn>(); }
    QuotationStandIn& quotation() { return *engine.findComponent<QuotationStandIn>(); }
    TextList options(const std::string& name) { return driver.options(name); }
    // The stand-in screens give the drop-downs no place on the canvas, so no finger reaches them:
    // the choice is set on the control, which raises its change event as a finger's would.
    bool choose(const std::string& name, const std::string& option) {
        return driver.chooseDirectly(name, option);
    }

    // Declared ahead of the driver, which is built from it; members are constructed in the order
    // of their declaration.
    Engine engine;
    ScriptDriver driver{engine};
    std::shared_ptr<LoadJSONS> store = std::make_shared<LoadJSONS>();
};
} // namespace

TEST_F(CatalogueDropDowns, FirstFillsFillOrShowTheirHeaderWithTheDefaultsChosen) {
    open("TireSelector", [](SceneObject& root) {
        frontSize(root);
        placeDropDown<DropDown_marca>(root, "DropDown_marca");
        placeDropDown<DropDown_modelo>(root, "DropDown_modelo");
        placeDropDown<DropDown_producto_cotizador>(root, "DropDown_producto_cotizador");
        placeDropDown<DropDown_paises>(root, "DropDown_paises");
    });
    EXPECT_EQ(options("DropDown_segmento_tire"),
              (TextList{"TIPO DE VEHÍCULO", "AUTOMOVIL", "PICK UP", "SUV / TODO TERRENO", "VAN"}));
    EXPECT_EQ(options("DropDown_ancho_tire"), (TextList{"*ANCHO", "195", "205"}));
    // Series, rim, product and model depend on an earlier pick, so they begin with the header
    // alone, whereas type, width and brand are filled at once.
    EXPECT_EQ(options("DropDown_serie_tire"), TextList{"*SERIE"});
    EXPECT_EQ(options("DropDown_rin_tire"), TextList{"*RIN"});
    EXPECT_EQ(options("DropDown_producto_tire"), TextList{"*NOMBRE DEL PRODUCTO"});
    EXPECT_EQ(options("DropDown_marca"), (TextList{"*MARCA DE AUTO", "AUSTRAL"}));
    EXPECT_EQ(options("DropDown_modelo"), TextList{"*MODELO DE AUTO"});
    // These two are left without even a header by their first fill.
    EXPECT_TRUE(options("DropDown_producto_cotizador").empty());
    EXPECT_TRUE(options("DropDown_paises").empty());
    EXPECT_EQ(DropDown_segmento_tire::_instance->selecsegmento, "TIPO DE VEHÍCULO");
    // Before a pick the id fields hold a default instead of being empty: "0" for the model, the
    // header text for the product.
    EXPECT_EQ(DropDown_modelo::_instance->selecmodeloid, "0");
    EXPECT_EQ(DropDown_producto_tire::_instance->selecproducto_id, "*NOMBRE DEL PRODUCTO");
    EXPECT_EQ(quotation().searches, 0);
}

TEST_F(CatalogueDropDowns, AWidthPickedWithSeriesAndRimChosenResetsThemAndRefillsTheSeries) {
    open("TireSelector", frontSize);
    ASSERT_TRUE(choose("DropDown_ancho_tire", "205"));
    EXPECT_EQ(options("DropDown_serie_tire"), (TextList{"*SERIE", "50", "55"}));
    ASSERT_TRUE(choose("DropDown_serie_tire", "55"));
    EXPECT_EQ(options("DropDown_rin_tire"), (TextList{"*RIN", "16", "17"}));
    ASSERT_TRUE(choose("DropDown_rin_tire", "16"));
    EXPECT_EQ(selector().r, "16");

    // Series and rim are both chosen at this point. The new width has to clear the stored values
    // as well as the shown texts, or a size such as 195/55R16 could be left over from two
    // different picks.
    ASSERT_TRUE(choose("DropDown_ancho_tire", "195"));
    EXPECT_EQ(DropDown_serie_tire::_instance->selecserie, "*SERIE");
    EXPECT_EQ(driver.text("DropDown_serie_tire"), "*SERIE");
    EXPECT_EQ(options("DropDown_serie_tire"), (TextList{"*SERIE", "60", "65"}));
    EXPECT_EQ(DropDown_rin_tire::_instance->selecrin, "*RIN");
    EXPECT_EQ(options("DropDown_rin_tire"), TextList{"*RIN"});
    // Resets are handed over as well, as header texts and not as empty strings, so the selector
    // does not keep the old series and rim.
    EXPECT_EQ((TextList{selector().w, selector().s, selector().r}), (TextList{"195", "*SERIE", "*RIN"}));
    // The focus moves to the next list to be answered, which is the series after a width pick.
    EXPECT_EQ(engine.focused(), engine.find("DropDown_serie_tire"));
    // Outside the quotation the rim refills no product list.
    EXPECT_EQ(quotation().searches, 0);
    EXPECT_EQ(options("DropDown_producto_tire"), TextList{"*NOMBRE DEL PRODUCTO"});
}

TEST_F(CatalogueDropDowns, HeaderPicksResetTheRestOfTheChainAndThePickShownChangesNothing) {
    open("TireSelector", frontSize);
    ASSERT_TRUE(choose("DropDown_segmento_tire", "AUTOMOVIL"));
    ASSERT_TRUE(choose("DropDown_ancho_tire", "205"));
    ASSERT_TRUE(choose("DropDown_serie_tire", "55"));
    ASSERT_TRUE(choose("DropDown_rin_tire", "17"));
    ASSERT_TRUE(choose("DropDown_ancho_tire", "205")); // already shown: no change at all
    EXPECT_EQ(DropDown_rin_tire::_instance->selecrin, "17");

    // Picking the first header sends the whole size chain back, with the stored index returning to
    // 0 along with the text.
    ASSERT_TRUE(choose("DropDown_segmento_tire", "TIPO DE VEHÍCULO"));
    EXPECT_EQ(DropDown_segmento_tire::_instance->selecsegmento, "TIPO DE VEHÍCULO");
    EXPECT_EQ(DropDown_ancho_tire::_instance->selecancho, "*ANCHO");
    EXPECT_EQ(DropDown_serie_tire::_instance->selecserie, "*SERIE");
    EXPECT_EQ(DropDown_rin_tire::_instance->selecrin, "*RIN");
    EXPECT_EQ(DropDown_rin_tire::_instance->selecindex, 0);
    EXPECT_EQ((TextList{selector().w, selector().s, selector().r}), (TextList{"*ANCHO", "*SERIE", "*RIN"}));
    // The width list does not depend on the vehicle type and is refilled whole.
    EXPECT_EQ(options("DropDown_ancho_tire"), (TextList{"*ANCHO", "195", "205"}));
    EXPECT_EQ(options("DropDown_serie_tire"), TextList{"*SERIE"});
}

TEST_F(CatalogueDropDowns, InTheQuotationTheSizeHandsNothingOverAndTheRimRefillsTheProducts) {
    // The screen's name makes the difference: the layout is the same as in the tests above, but
    // under "Cotizador" picks are not handed to the selector and a rim pick starts the product
    // search.
    open("Cotizador", frontSize);
    ASSERT_TRUE(choose("DropDown_segmento_tire", "AUTOMOVIL"));
    ASSERT_TRUE(choose("DropDown_ancho_tire", "205"));
    ASSERT_TRUE(choose("DropDown_serie_tire", "55"));
    ASSERT_TRUE(choose("DropDown_rin_tire", "16"));
    EXPECT_EQ((TextList{selector().w, selector().s, selector().r}), (TextList{"", "", ""}));
    // The type, width and series picks start no search; the rim pick starts one.
    EXPECT_EQ(quotation().searches, 1);
    EXPECT_EQ(options("DropDown_producto_tire"),
              (TextList{"*NOMBRE DEL PRODUCTO", "Rodada 205/55R16 91V PVP:$118.40"}));
    ASSERT_TRUE(choose("DropDown_producto_tire", "Rodada 205/55R16 91V PVP:$118.40"));
    auto& product = *DropDown_producto_tire::_instance;
    EXPECT_EQ(product.selecproducto_id, "11");
    EXPECT_EQ(product.selecproducto_data, "11_205_55_16_91V__205/55R16_118.40");
    // Another rim resets the product to its header before the search refills it.
    ASSERT_TRUE(choose("DropDown_rin_tire", "17"));
    // The search for rim 17 is counted but appends nothing, so the product list below is left with
    // its header.
    EXPECT_EQ(quotation().searches, 2);
    EXPECT_EQ(product.selecproducto, "*NOMBRE DEL PRODUCTO");
    EXPECT_EQ(product.selecproducto_data, "");
    EXPECT_EQ(options("DropDown_producto_tire"), TextList{"*NOMBRE DEL PRODUCTO"});
}

TEST_F(CatalogueDropDowns, AnIndexBeyondTheShownListLeavesTheDropDownUnchanged) {
    open("TireSelector", frontSize);
    ASSERT_TRUE(choose("DropDown_ancho_tire", "205"));
    ASSERT_TRUE(choose("DropDown_serie_tire", "55"));
    auto& serie = *DropDown_serie_tire::_instance;
    // The series list holds "*SERIE", "50" and "55", so the valid indexes are 0 to 2. The handler
    // is called directly with the first index past the end, a far one and a negative one. Each
    // must leave text, index, handed-over value and rim list alone.
    for (int index : {3, 99, -1}) {
        serie.Dropdown_IndexChanged(index);
        EXPECT_EQ(serie.selecserie, "55") << index;
        EXPECT_EQ(serie.selecindex, 2) << index;
        EXPECT_EQ(selector().s, "55") << index;
        EXPECT_EQ(options("DropDown_rin_tire"), (TextList{"*RIN", "16", "17"})) << index;
    }
}

// The front and rear size chains share the series and rim lists: each handler reads what its own
// drop-down shows, even after the other chain has rebuilt the shared list.
TEST_F(CatalogueDropDowns, TwoChainsSharingAListEachStoreTheEntryTheyShow) {
    open("TireSelector", [](SceneObject& root) {
        frontSize(root);
        placeDropDown<DropDown_ancho_pos>(root, "DropDown_ancho_pos");
        placeDropDown<DropDown_serie_pos>(root, "DropDown_serie_pos");
        placeDropDown<DropDown_rin_pos>(root, "DropDown_rin_pos");
    });
    ASSERT_TRUE(choose("DropDown_ancho_tire", "205"));
    ASSERT_TRUE(choose("DropDown_ancho_pos", "195"));
    // The rear pick has rebuilt the shared list, while the front control still shows "*SERIE",
    // "50", "55".
    EXPECT_EQ(store->ddserie, (TextList{"*SERIE", "60", "65"}));
    // Index 1 is "50" in the front control but "60" in the shared list, so a handler that read the
    // store here would keep the wrong series.
    ASSERT_TRUE(driver.chooseIndexDirectly("DropDown_serie_tire", 1));
    EXPECT_EQ(DropDown_serie_tire::_instance->selecserie, "50");
    EXPECT_EQ(selector().s, "50");
    ASSERT_TRUE(driver.chooseIndexDirectly("DropDown_serie_pos", 2));
    EXPECT_EQ(DropDown_serie_pos::_instance->selecserie, "65");
    // The rear rims replaced the shared rim list with a shorter one; the front rim still reads its own.
    ASSERT_TRUE(choose("DropDown_serie_tire", "55"));
    // 195/60 has no record in kTireSelector, so the shared rim list shrinks to its header.
    ASSERT_TRUE(choose("DropDown_serie_pos", "60"));
    EXPECT_EQ(store->ddring, TextList{"*RIN"});
    // Index 2 now lies beyond the shared list, which has one entry; it is valid in the front
    // control, whose entries are "*RIN", "16", "17".
    ASSERT_TRUE(driver.chooseIndexDirectly("DropDown_rin_tire", 2));
    EXPECT_EQ(DropDown_rin_tire::_instance->selecrin, "17");
}

TEST_F(CatalogueDropDowns, TheVehicleChainHandsOnlyRimAndSizeToTheTyreSelector) {
    open("TireSelector", [](SceneObject& root) {
        placeDropDown<DropDown_marca>(root, "DropDown_marca");
        placeDropDown<DropDown_modelo>(root, "DropDown_modelo");
        placeDropDown<DropDown_anio>(root, "DropDown_anio");
        placeDropDown<DropDown_rin_auto>(root, "DropDown_rin_auto");
        placeDropDown<DropDown_medida_auto>(root, "DropDown_medida_auto");
    });
    ASSERT_TRUE(choose("DropDown_marca", "AUSTRAL"));
    EXPECT_EQ(DropDown_marca::_instance->selecmarcaid, "1");
    ASSERT_TRUE(choose("DropDown_modelo", "BRÍO"));
    EXPECT_EQ(DropDown_modelo::_instance->selecmodeloid, "101");
    ASSERT_TRUE(choose("DropDown_anio", "2018"));
    // Brand, model and year are kept in their own drop-downs, and the selector's fields are still
    // untouched after three picks.
    EXPECT_EQ((TextList{selector().ra, selector().ma}), (TextList{"", ""}));
    ASSERT_TRUE(choose("DropDown_rin_auto", "15"));
    EXPECT_EQ(selector().ra, "15");
    // The sizes keep the order of the version records, unlike the series list, which is sorted.
    EXPECT_EQ(options("DropDown_medida_auto"), (TextList{"MEDIDA", "185/65R15", "185/60R15"}));
    ASSERT_TRUE(choose("DropDown_medida_auto", "185/60R15"));
    EXPECT_EQ(selector().ma, "185/60R15");
    // A new brand resets model, year, rim and size; the resets hand their headers over.
    ASSERT_TRUE(choose("DropDown_marca", "*MARCA DE AUTO"));
    EXPECT_EQ(DropDown_anio::_instance->selecanio, "*AÑO DE AUTO");
    // The headers of this chain are "RIN" and "MEDIDA" without an asterisk, different from the
    // "*RIN" of the size chain.
    EXPECT_EQ((TextList{selector().ra, selector().ma}), (TextList{"RIN", "MEDIDA"}));
    EXPECT_TRUE(driver.popups().empty());
}

TEST_F(CatalogueDropDowns, TheWarrantyProductResetsSizeAndCodeThenClearsTheResult) {
    open("Garantia", [](SceneObject& root) {
        root.addChild("Garantia").add<WarrantyStandIn>();
        placeDropDown<DropDown_producto_garantia>(root, "DropDown_producto_garantia");
        placeDropDown<DropDown_medida_garantia>(root, "DropDown_medida_garantia");
        placeDropDown<DropDown_codigo_garantia>(root, "DropDown_codigo_garantia");
    });
    auto& warranty = *engine.findComponent<WarrantyStandIn>();
    auto& product = *DropDown_producto_garantia::_instance;
    // This screen has no brand buttons, so the brand id is passed in directly. The second call
    // replaces the first list rather than adding to it.
    product.Populatelist("3"); // a brand without products
    EXPECT_EQ(options("DropDown_producto_garantia"), TextList{"*NOMBRE DEL PRODUCTO"});
    product.Populatelist("1");
    EXPECT_EQ(options("DropDown_producto_garantia"), (TextList{"*NOMBRE DEL PRODUCTO", "Rodada"}));
    Log::Capture log;
    ASSERT_TRUE(choose("DropDown_producto_garantia", "Rodada"));
    EXPECT_TRUE(log.contains("11"));
    EXPECT_TRUE(log.contains("Populatelist Medida Garantia"));
    // Sorted by text: in kDatabook the 205 record comes before the 195 one. The size priced N/A is
    // listed too.
    EXPECT_EQ(options("DropDown_medida_garantia"), (TextList{"*MEDIDA", "195/65R15", "205/55R16"}));
    ASSERT_TRUE(choose("DropDown_medida_garantia", "205/55R16"));
    // The entry is put together from code, size, ic_iv and side of the matching record.
    EXPECT_EQ(options("DropDown_codigo_garantia"), (TextList{"*CÓDIGO", "104 205/55R16 91V BSW"}));
    ASSERT_TRUE(choose("DropDown_codigo_garantia", "104 205/55R16 91V BSW"));
    // The product pick cleared the result while the size was at its header, the size pick called
    // nothing, and the code pick searched.
    EXPECT_EQ(warranty.calls, (TextList{"limpiar *MEDIDA", "buscar 104 205/55R16 91V BSW"}));

    // A brand button puts the product back to its header: size and code reset, then the result clears.
    warranty.calls.clear();
    ASSERT_TRUE(choose("DropDown_producto_garantia", "*NOMBRE DEL PRODUCTO"));
    EXPECT_EQ(DropDown_medida_garantia::_instance->selecmedidaauto, "*MEDIDA");
    EXPECT_EQ(DropDown_codigo_garantia::_instance->seleccodigoauto, "*CÓDIGO");
    // This time a code was chosen, so putting it back to its header is a real change and triggers
    // a search before the clearing. In the first round the code already stood at its header and no
    // search was recorded.
    EXPECT_EQ(warranty.calls, (TextList{"buscar *CÓDIGO", "limpiar *MEDIDA"}));
    EXPECT_EQ(options("DropDown_medida_garantia"), TextList{"*MEDIDA"});
}

TEST_F(CatalogueDropDowns, DetailDropDownsFillFromTheShownProduct) {
    open("FichaTecnica", [](SceneObject& root) {
        root.addChild("Detalle").add<DetalleStandIn>();
        placeDropDown<DropDown_ancho_detalle>(root, "DropDown_ancho_detalle");
        placeDropDown<DropDown_serie_detalle>(root, "DropDown_serie_detalle");
        placeDropDown<DropDown_rin_detalle>(root, "DropDown_rin_detalle");
    });
    EXPECT_EQ(options("DropDown_ancho_detalle"), (TextList{"*ANCHO", "195", "205"}));
    ASSERT_TRUE(choose("DropDown_ancho_detalle", "205"));
    ASSERT_TRUE(choose("DropDown_serie_detalle", "55"));
    // Rim 16 alone: the detail lists come from the databook records of product 11, where 205/55
    // has one rim. kTireSelector would also have offered 17.
    EXPECT_EQ(options("DropDown_rin_detalle"), (TextList{"*RIN", "16"}));
    ASSERT_TRUE(choose("DropDown_rin_detalle", "16"));
    // Builds the size list from the three picks made above. The result holds the matching size
    // without a header entry.
    store->activarmesureic_ivdetalle();
    EXPECT_EQ(store->ddmesured, TextList{"205/55R16"});
}

TEST_F(CatalogueDropDowns, FixedListsKeepTheirIndexAndTheSegmentHandsItsIndexOver) {
    open("FichaTecnica", [](SceneObject& root) {
        root.addChild("Ficha").add<FichaTecnicaStandIn>();
        placeDropDown<DropDown_segmento>(root, "DropDown_segmento");
        placeDropDown<DropDown_vehiculo_toolbox>(root, "DropDown_vehiculo_toolbox");
        placeDropDown<DropDown_frenos_toolbox>(root, "DropDown_frenos_toolbox");
        SceneObject& prototype = root.addChild("DropDown");
        auto& proto = prototype.add<DropDown>();
        // DropDown works on four controls and needs each pointer set. The children may share one
        // name because the test reaches them through these pointers.
        for (auto* control :
             {&proto.Dropdown_ancho, &proto.Dropdown_serie, &proto.Dropdown_rin, &proto.Dropdown_segmento})
            *control = &prototype.addChild("control").add<Dropdown>();
    });
    EXPECT_EQ(options("DropDown_segmento"), (TextList{"*SEGMENTO", "Pasajero", "SUV"}));
    ASSERT_TRUE(choose("DropDown_segmento", "SUV"));
    EXPECT_EQ(engine.findComponent<FichaTecnicaStandIn>()->segmento, 2);
    EXPECT_EQ(DropDown_segmento::_instance->selecsegmento, "SUV");

    EXPECT_EQ(DropDown_vehiculo_toolbox::_instance->selecindex, 0);
    EXPECT_EQ(options("DropDown_frenos_toolbox"), (TextList{"*FRENOS", "ABS", "SIN ABS"}));
    Log::Capture log;
    ASSERT_TRUE(choose("DropDown_frenos_toolbox", "SIN ABS"));
    EXPECT_EQ(DropDown_frenos_toolbox::_instance->selecindex, 2);
    ASSERT_TRUE(choose("DropDown_vehiculo_toolbox", "PICK UP"));
    // Index 3 here, although "PICK UP" is entry 2 in the vehicle type list of the tyre selector;
    // the two lists are not interchangeable.
    EXPECT_EQ(DropDown_vehiculo_toolbox::_instance->selecindex, 3);
    // The capture began after the segment pick, so the log holds these two picks and nothing else,
    // one line each.
    EXPECT_EQ(log.lines(), (TextList{"SIN ABS", "PICK UP"}));

    auto& proto = *engine.findComponent<DropDown>();
    EXPECT_EQ(proto.Dropdown_rin->options().size(), 12u);
    Log::Capture protoLog;
    // With twelve rim entries, 11 is the last valid index. The shorter lists must skip it without
    // logging anything, which leaves the series line followed by the rim line.
    proto.Dropdown_IndexChanged(11); // only the series and rim lists reach that far
    EXPECT_EQ(protoLog.lines(), (TextList{"55", "23"}));
}
