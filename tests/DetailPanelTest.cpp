// Sections, in order:
//   the catalogue and the fixture: product 37's datasets, a screen that opens panels, the fixture
//   layout and style: sections laid out from the catalogue, the brand's style, the UTQG rows
//   closing, the back key and the video: what closing shows again, the back key, video addresses
//   sizes and their search: the handed-over size, the sizes a search lists, a header entry's search
//   adding to the quotation: a row's priced record saved once, no add button without quoting
//   hand-overs: the technical sheet's wait for a size, the tyre selector's size buttons
#include "catalogue/Globals.h"
#include "catalogue/LoadJSONS.h"
#include "catalogue/SaveLoad.h"
#include "catalogue/ScreenControllers.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/core/Files.h"
#include "platform/drivers/ScriptDriver.h"
#include "platform/pictures/ImageDecoder.h"
#include "product/Detalle.h"
#include "product/DetalleSections.h"
#include "product/Elementos.h"
#include "product/Item_UTQG.h"
#include "product/Item_icono.h"
#include "product/Item_resultado.h"
#include "product/Item_tecnologia.h"
#include "product/ViewVideo.h"
#include "quotation/Carrito.h"
#include "screens/DetalleTemplates.h"
#include "screens/ScreenHeader.h"
#include "screens/ScreenParts.h"
#include "screens/ScreenWiring.h"
#include "selector/Llanta_tire.h"
#include "support/ScopedValue.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

#include <cstdlib>

// ---- the catalogue and the fixture ---------------------------------------------------------

namespace {
using Texts = std::vector<std::string>;

constexpr const char* kUtqgs = R"({
"37":[{"utqg_name":"TREADWEAR","utqg_value":"600"},{"utqg_name":"TRACCIÓN","utqg_value":"A"},
      {"utqg_name":"TEMPERATURA","utqg_value":"B"},{"utqg_name":"TREADWEAR","utqg_value":"500"}],
"38":[{"utqg_name":"TREADWEAR","utqg_value":"400"},{"utqg_name":"TRACCIÓN","utqg_value":"A"},
      {"utqg_name":"","utqg_value":""}],
"33":[{"utqg_name":"TREADWEAR","utqg_value":"1"}],
"16":[{"utqg_name":"TREADWEAR","utqg_value":"1"},{"utqg_name":"TRACCIÓN","utqg_value":"B"}]})";
constexpr const char* kIcons = R"({
"37":[{"icon_picture":"icono_confort.svg"},{"icon_picture":"icono_lluvia.png"},{"icon_picture":""},
      {"icon_picture":"vacio"},{"icon_picture":"icono_carga.svg"}],
"38":[{"icon_picture":"icono_propio.png"},{"icon_picture":"icono_perdido.png"}]})";
constexpr const char* kTechnologies = R"j({
"37":[{"technology_picture":"","technology_video":"https://example.org/video-1"},
      {"technology_picture":"tec_perdida.svg","technology_video":"javascript:alert(1)"}]})j";
constexpr const char* kCharacteristics = R"({"37":["Primera","Segunda","Tercera"]})";
constexpr const char* kBenefits = R"({"37":["Uno","Dos"]})";
// Product 37: 205/55R16 91V twice with prices (the later decides), 205/55R16 94W not sold,
// 195/65R15 91H with an empty price, 215/60R16 95H and 98H priced.
constexpr const char* kTireSelector = R"({"37":[
{"width":"205","series":"55","ring":"16","mesure":"205/55R16","ic_iv":"91V","characteristic":"","price":"118.40","code":"1001"},
{"width":"205","series":"55","ring":"16","mesure":"205/55R16","ic_iv":"94W","characteristic":"XL","price":" N/A ","code":"1003"},
{"width":"205","series":"55","ring":"16","mesure":"205/55R16","ic_iv":"91V","characteristic":"","price":"120.00","code":"1002"},
{"width":"195","series":"65","ring":"15","mesure":"195/65R15","ic_iv":"91H","characteristic":"","price":"","code":"1004"},
{"width":"215","series":"60","ring":"16","mesure":"215/60R16","ic_iv":"95H","characteristic":"","price":"99.00","code":"1005"},
{"width":"215","series":"60","ring":"16","mesure":"215/60R16","ic_iv":"98H","characteristic":"XL","price":"101.00","code":"1006"}]})";
constexpr const char* kDatabook = R"({"37":[
{"width":"205","series":"55","ring":"16","mesure":"205/55R16","ic_iv":"91V","code":"1001"},
{"width":"205","series":"55","ring":"16","mesure":"205/55R16","ic_iv":"94W","code":"1003"},
{"width":"195","series":"65","ring":"15","mesure":"195/65R15","ic_iv":"91H","code":"1004"},
{"width":"215","series":"60","ring":"16","mesure":"215/60R16","ic_iv":"95H","code":"1005"},
{"width":"215","series":"60","ring":"16","mesure":"215/60R16","ic_iv":"98H","code":"1006"}]})";

const char* kNotSold = "Item no existe en inventario.";
const char* kAdded = "Item agregado en el carrito cotizador.";

// A screen that opens detail panels: its element group, the panel holder, the back key.
void detailScreen(SceneObject& root) {
    SceneObject& content = ScreenHeader::addSectionFrame(root, "Ficha técnica");
    SceneObject& grid = ScreenParts::place(content, "grid", {0, 0}, {600, 800});
    ScreenParts::place(content, "Elementos", {0, 0}, {0, 0}).add<Elementos>().elementos = {&grid};
    ScreenParts::fill(content, "Detalle").tag = "detalle";
    ScreenParts::addScreenServices(root);
}

class DetailPanel : public ::testing::Test {
protected:
    void SetUp() override {
        auto store = std::make_shared<LoadJSONS>();
        store->itemDataUTQGS = JsonDocument::parse(kUtqgs);
        store->itemDataIcons = JsonDocument::parse(kIcons);
        store->itemDataTechnologies = JsonDocument::parse(kTechnologies);
        store->itemDataCharacteristics = JsonDocument::parse(kCharacteristics);
        store->itemDataBenefits = JsonDocument::parse(kBenefits);
        store->itemDataTireSelector = JsonDocument::parse(kTireSelector);
        store->itemDataDatabook = JsonDocument::parse(kDatabook);
        LoadJSONS::_instance = store;
        app.start("Menu");
        // The section screen's name gives it the back key's rows of a screen with panels.
        app.engine->registerScreen("FichaTecnica", detailScreen);
        app.engine->changeScreen("FichaTecnica");
        app.frames(2);
    }

    LoadJSONS& store() { return *LoadJSONS::_instance; }

    Detalle& open(std::string id, std::string brand = "1", std::string mesure = "") {
        Detalle* panel = Detalle::open(DetalleTemplates::panel(),
                                       {id, brand, "Frase de " + id, "Diseño " + id, "foto_" + id, mesure});
        EXPECT_NE(panel, nullptr);
        app.frames(1);
        return *panel;
    }

    // The clones under one of the panel's holders, with the position of each.
    std::vector<SceneObject*> rows(Detalle& panel, const char* tag) {
        std::vector<SceneObject*> found;
        for (const auto& child : panel.tagged(tag)->children())
            if (child->alive() && child->name != "titulo" && child->name.rfind("txt_", 0) != 0)
                found.push_back(child.get());
        return found;
    }
    std::vector<Vec2> positions(Detalle& panel, const char* tag) {
        std::vector<Vec2> at;
        for (SceneObject* row : rows(panel, tag))
            at.push_back({row->position.x, row->position.y});
        return at;
    }
    float height(Detalle& panel, const char* tag) { return panel.tagged(tag)->size.y; }
    Vec2 sheetButton(Detalle& panel) {
        const Vec3 p = panel.tagged("btn_generarfichatecnica")->position;
        return {p.x, p.y};
    }
    Texts rowTexts(Detalle& panel) {
        Texts texts;
        for (SceneObject* row : rows(panel, "resultados"))
            texts.push_back(row->get<Item_resultado>()->resultado->text);
        return texts;
    }
    Button& addButton(Detalle& panel, size_t row) {
        return *rows(panel, "resultados").at(row)->findChild("btn_agregarcotizador")->get<Button>();
    }
    // A finger press on a control inside one of the panel's holders.
    void press(Detalle& panel, const char* tag, const SceneObject& control) {
        ASSERT_TRUE(app.driver->tap(TestApp::pathTo(*panel.tagged(tag), control))) << app.driver->lastError();
    }
    void pressRow(Detalle& panel, size_t row, const char* button) {
        press(panel, "resultados", *rows(panel, "resultados").at(row)->findChild(button));
    }
    // Scrolls the panel to the size search, as a seller would, and searches that size.
    void search(const char* width, const char* series, const char* rim) {
        ASSERT_TRUE(app.driver->scrollIntoView("DropDown_ancho_detalle")) << app.driver->lastError();
        ASSERT_TRUE(app.driver->choose("DropDown_ancho_detalle", width)) << app.driver->lastError();
        ASSERT_TRUE(app.driver->choose("DropDown_serie_detalle", series)) << app.driver->lastError();
        ASSERT_TRUE(app.driver->choose("DropDown_rin_detalle", rim)) << app.driver->lastError();
        ASSERT_TRUE(app.driver->tap("btn_seleccionar")) << app.driver->lastError();
    }

    TestApp app;
};
} // namespace

// ---- layout and style ----------------------------------------------------------------------

TEST_F(DetailPanel, SectionsAreLaidOutFromTheCatalogue) {
    Detalle& panel = open("37");
    EXPECT_TRUE(Globals::activedetail);
    EXPECT_EQ(Detalle::_instance.get(), &panel);
    EXPECT_EQ(panel.nombre->text, "Diseño 37");
    EXPECT_EQ(panel.frase->text, "Frase de 37");

    // Four ratings: three cells and one on the next row.
    EXPECT_EQ(positions(panel, "UTQG"),
              (std::vector<Vec2>{{-198, -90}, {-14, -90}, {170, -90}, {-198, -215}}));
    EXPECT_EQ(rows(panel, "UTQG")[3]->get<Item_UTQG>()->valor->text, "500");
    EXPECT_FLOAT_EQ(height(panel, "UTQG"), 305);
    // Five icons: four and one; an empty name and "vacio" show the placeholder.
    EXPECT_EQ(positions(panel, "iconos"),
              (std::vector<Vec2>{{-220, -90}, {-83, -90}, {54, -90}, {190, -90}, {-220, -275}}));
    EXPECT_FLOAT_EQ(height(panel, "iconos"), 385);
    const auto icons = rows(panel, "iconos");
    EXPECT_EQ(icons[0]->get<Item_icono>()->imagen->sprite->name, "icono_confort");
    EXPECT_EQ(icons[0]->get<Item_icono>()->imagen->sprite->width, 190);
    ASSERT_NE(icons[2]->get<Item_icono>()->imagen->sprite, nullptr); // vacio.png of the package
    // Technologies: the placeholder row keeps its video; a missing picture leaves the image empty.
    const auto technologies = rows(panel, "tecnologias");
    ASSERT_EQ(technologies.size(), 2u);
    EXPECT_NE(technologies[0]->get<Item_tecnologia>()->imagen->sprite, nullptr);
    EXPECT_EQ(technologies[1]->get<Item_tecnologia>()->imagen->sprite, nullptr);
    EXPECT_EQ(technologies[0]->get<ViewVideo>()->urlvideo, "https://example.org/video-1");
    EXPECT_FLOAT_EQ(height(panel, "tecnologias"), 230);
    // Characteristics: every second row is grey, the rows stack downwards from -75.
    const auto characteristics = rows(panel, "caracteristicas");
    ASSERT_EQ(characteristics.size(), 3u);
    EXPECT_FLOAT_EQ(characteristics[0]->position.y, -75);
    EXPECT_EQ(characteristics[0]->get<Image>()->color, Color::white());
    EXPECT_EQ(characteristics[1]->get<Image>()->color, (Color{194, 194, 194, 255}));
    EXPECT_EQ(characteristics[2]->get<Image>()->color, Color::white());
    EXPECT_EQ(rows(panel, "beneficios").size(), 2u);

    // The sections stack, and the content holds them and the technical-sheet block.
    const float h1 = 305, h2 = 385, h3 = 230, h4 = height(panel, "caracteristicas"),
                h5 = height(panel, "beneficios");
    EXPECT_FLOAT_EQ(panel.tagged("iconos")->position.y, -h1);
    EXPECT_FLOAT_EQ(panel.tagged("tecnologias")->position.y, -(h1 + h2 - 20));
    EXPECT_FLOAT_EQ(panel.tagged("caracteristicas")->position.y, -(h1 + h2 + h3));
    EXPECT_FLOAT_EQ(panel.tagged("beneficios")->position.y, -(h1 + h2 + h3 + h4));
    EXPECT_FLOAT_EQ(panel.tagged("ficha_tecnica")->position.y, -(h1 + h2 + h3 + h4 + h5));
    EXPECT_FLOAT_EQ(height(panel, "contenido_detalle"), h1 + h2 + h3 + h4 + h5 + 650);
}

TEST_F(DetailPanel, BrandStylesThePanel) {
    // A brand icon missing from the package comes from the storage folder.
    Texture red{"r", 2, 2, Pixels(16, 200)};
    ASSERT_TRUE(
        Files::writeBytes(app.storage + "/halvorn190x216/icono_propio.png", ImageDecoder::encodePng(red)));
    struct Case {
        const char* brand;
        Color colour, text;
        const char* folder;
        bool logo;
        Color closeColour, closeText; // the close control and the turntable caption on the title bar
    };
    for (auto c :
         {Case{"1",
               {249, 164, 49, 255},
               Color::black(),
               "veltrano",
               true,
               {249, 164, 49, 255},
               Color::black()},
          {"2", {201, 35, 39, 255}, Color::white(), "halvorn", true, {201, 35, 39, 255}, Color::white()},
          {"3", {29, 95, 164, 255}, Color::white(), "tessaro", true, {29, 95, 164, 255}, Color::white()},
          // No known brand: the close control keeps its navy, so that it stays in sight.
          {"9", Color::clear(), Color::clear(), "", false, ScreenParts::kNavy, Color::white()}}) {
        Detalle& panel = open("38", c.brand);
        EXPECT_EQ(panel.colormarca, c.colour) << c.brand;
        EXPECT_EQ(panel.colortexto, c.text) << c.brand;
        EXPECT_EQ(panel.carpetamarca, c.folder) << c.brand;
        EXPECT_EQ(panel.background_tit->color, c.colour) << c.brand;
        EXPECT_EQ(panel.logo->sprite != nullptr, c.logo) << c.brand;
        SceneObject* close = panel.obj().findChild("btn_cerrar");
        EXPECT_EQ(close->get<Image>()->color, c.closeColour) << c.brand;
        EXPECT_EQ(close->getInChildren<Label>()->color, c.closeText) << c.brand;
        EXPECT_EQ(panel.obj().findChild("txt_toggle_llanta")->get<Label>()->color,
                  c.logo ? c.text : ScreenParts::kNavy)
            << c.brand;
        EXPECT_EQ(panel.tagged("beneficios")->findChild("titulo")->get<Image>()->color, c.colour) << c.brand;
        if (std::string(c.brand) == "2") {
            EXPECT_EQ(panel.logo->sprite->name, "images/ico_halvorn");
            const auto icons = rows(panel, "iconos");
            EXPECT_EQ(icons[0]->get<Item_icono>()->imagen->sprite->width, 190); // scaled from 2 x 2
            EXPECT_EQ(icons[1]->get<Item_icono>()->imagen->sprite, nullptr);    // in neither folder
        }
        panel.desactivardetalle();
        app.frames(1);
    }
}

TEST_F(DetailPanel, UtqgRowsByCountryAndEntries) {
    struct Case {
        const char* country;
        const char* product;
        size_t cells;
        float height;
        size_t labels;
    };
    for (auto c : {Case{"ecuador", "38", 2, 40, 0}, // a last entry without name: base 40
                   {"ecuador", "33", 9, 490, 3},    // the fixed rows stand for any entry
                   {"ecuador", "16", 6, 345, 2},
                   {"mexico", "33", 1, 180, 0},   // Mexico uses the dataset
                   {"ecuador", "99", 0, 0, 0}}) { // no entries: an empty section
        store().pais = c.country;
        Detalle& panel = open(c.product);
        size_t cells = 0, labels = 0;
        for (const auto& child : panel.tagged("UTQG")->children()) {
            cells += child->get<Item_UTQG>() != nullptr;
            labels += child->name == "myTextGO1";
        }
        const std::string label = std::string(c.country) + " " + c.product;
        EXPECT_EQ(cells, c.cells) << label;
        EXPECT_EQ(labels, c.labels) << label;
        EXPECT_FLOAT_EQ(height(panel, "UTQG"), c.height) << label;
        if (std::string(c.product) == "33" && c.labels == 3) {
            // Made column by column: the three TREADWEAR cells first.
            const auto made = rows(panel, "UTQG");
            std::vector<SceneObject*> cellsMade;
            for (SceneObject* row : made)
                if (row->get<Item_UTQG>()) cellsMade.push_back(row);
            EXPECT_EQ(cellsMade[2]->get<Item_UTQG>()->valor->text, "540");
            EXPECT_EQ(cellsMade[2]->position, (Vec3{-198, -400, 0}));
            EXPECT_EQ(cellsMade[5]->get<Item_UTQG>()->nombre->text, "TRACTION");
        }
        panel.desactivardetalle();
        app.frames(1);
    }
}

// ---- closing, the back key and the video ---------------------------------------------------

TEST_F(DetailPanel, CloseShowsTheElementsAgainAndClearsTheFlag) {
    SceneObject* grid = app.engine->find("grid");
    ASSERT_NE(grid, nullptr);
    open("37");
    EXPECT_FALSE(grid->activeSelf());
    EXPECT_TRUE(Globals::activedetail);
    EXPECT_NE(ScreenControllers::detalle.get(), nullptr);
    ASSERT_TRUE(app.driver->tap("btn_cerrar"));
    app.frames(1);
    EXPECT_FALSE(Globals::activedetail);
    EXPECT_TRUE(grid->activeSelf());
    EXPECT_EQ(app.engine->findWithTag("detalle")->childCount(), 0);
    EXPECT_EQ(Detalle::_instance.get(), nullptr);
    EXPECT_EQ(ScreenControllers::detalle.get(), nullptr);

    // Destroyed by another road (its holder emptied), the panel also clears the flag.
    open("37");
    EXPECT_TRUE(Globals::activedetail);
    Detalle::DestroyChildren(*app.engine->findWithTag("detalle"));
    app.frames(1);
    EXPECT_FALSE(Globals::activedetail);

    // Two openings without a close toggle the element group twice.
    Elementos::toggleCurrent(); // the group was left hidden by the second opening
    open("37");
    open("37");
    EXPECT_TRUE(grid->activeSelf());
}

TEST_F(DetailPanel, BackKeyClosesThePanelThenLeaves) {
    SceneObject* grid = app.engine->find("grid");
    open("37", "1", "205/55R16");
    app.driver->key("back");
    app.frames(1);
    EXPECT_FALSE(Globals::activedetail);
    EXPECT_EQ(app.engine->findWithTag("detalle")->childCount(), 0);
    EXPECT_TRUE(grid->activeSelf());
    app.driver->wait(2);
    EXPECT_EQ(app.engine->activeScreen(), "FichaTecnica");
    app.driver->key("back");
    EXPECT_TRUE(app.driver->untilScreen("Menu", 10));
}

TEST_F(DetailPanel, VideoOpensOnlyWebAddresses) {
    Detalle& panel = open("37");
    const auto technologies = rows(panel, "tecnologias");
    setenv("RODAVIA_OFFLINE", "1", 1); // offline: only a log line
    press(panel, "tecnologias", *technologies[0]);
    EXPECT_FALSE(Files::readText(app.folder + "/shares.jsonl").has_value());
    unsetenv("RODAVIA_OFFLINE");
    for (SceneObject* row : technologies)
        press(panel, "tecnologias", *row);
    const auto shares = Files::readText(app.folder + "/shares.jsonl").value_or("");
    EXPECT_NE(shares.find("https://example.org/video-1"), std::string::npos);
    EXPECT_EQ(shares.find("javascript"), std::string::npos);
}

// ---- sizes and their search ----------------------------------------------------------------

TEST_F(DetailPanel, HandedOverSizeIsListedWithItsCodes) {
    Detalle& before = open("37");
    const float sectionsHeight = height(before, "contenido_detalle");
    before.desactivardetalle();
    app.frames(1);

    Detalle& panel = open("37", "1", "205/55R16");
    EXPECT_EQ(rowTexts(panel), (Texts{"205/55R16 - (91V)"}));
    EXPECT_EQ(positions(panel, "resultados"), (std::vector<Vec2>{{0, -30}}));
    EXPECT_FLOAT_EQ(height(panel, "ficha_tecnica"), 752);
    EXPECT_EQ(sheetButton(panel), (Vec2{-10, -602}));
    EXPECT_FLOAT_EQ(height(panel, "contenido_detalle"), sectionsHeight + 72);
    EXPECT_EQ(*panel.product_codigo, (Texts{"1001", "1002"}));
    EXPECT_EQ(panel.product_mesure, "205/55R16");

    // A size without databook records lists nothing and keeps the handed-over size.
    Detalle& unknown = open("37", "1", "999/99R99");
    EXPECT_TRUE(rowTexts(unknown).empty());
    EXPECT_EQ(unknown.product_mesure, "999/99R99");
}

TEST_F(DetailPanel, SearchListsNewSizesAndRemovalShrinksTheBlock) {
    Detalle& panel = open("37", "1", "205/55R16");
    const float oneRow = height(panel, "contenido_detalle");
    search("215", "60", "16");
    EXPECT_EQ(rowTexts(panel), (Texts{"205/55R16 - (91V)", "215/60R16 - (95H)", "215/60R16 - (98H)"}));
    EXPECT_EQ(positions(panel, "resultados"), (std::vector<Vec2>{{0, -30}, {0, -102}, {0, -174}}));
    EXPECT_FLOAT_EQ(height(panel, "ficha_tecnica"), 680 + 72 * 3);
    EXPECT_EQ(sheetButton(panel), (Vec2{-10, -530 - 72 * 3}));
    EXPECT_FLOAT_EQ(height(panel, "contenido_detalle"), oneRow + 144);
    EXPECT_EQ(panel.product_mesure, "215/60R16");

    // The same search again places the rows again, sizes unchanged.
    ASSERT_TRUE(app.driver->tap("btn_seleccionar"));
    EXPECT_EQ(rows(panel, "resultados").size(), 3u);
    EXPECT_FLOAT_EQ(height(panel, "ficha_tecnica"), 680 + 72 * 3);
    EXPECT_FLOAT_EQ(height(panel, "contenido_detalle"), oneRow + 144);

    // Removing a row, then every row.
    pressRow(panel, 1, "btn_borrar");
    app.frames(1);
    EXPECT_EQ(rowTexts(panel), (Texts{"205/55R16 - (91V)", "215/60R16 - (98H)"}));
    EXPECT_FLOAT_EQ(height(panel, "ficha_tecnica"), 680 + 72 * 2);
    for (int i = 0; i < 2; ++i) {
        pressRow(panel, 0, "btn_borrar");
        app.frames(1);
    }
    EXPECT_TRUE(rowTexts(panel).empty());
    EXPECT_FLOAT_EQ(height(panel, "ficha_tecnica"), 650);
    EXPECT_EQ(sheetButton(panel), (Vec2{-10, -500}));
    EXPECT_FLOAT_EQ(height(panel, "contenido_detalle"), oneRow - 72);
    // The codes of every listing stay collected.
    EXPECT_EQ(*panel.product_codigo, (Texts{"1001", "1002", "1005", "1006", "1005", "1006"}));
}

TEST_F(DetailPanel, SearchWithAHeaderEntryListsNothing) {
    Detalle& panel = open("37");
    ASSERT_TRUE(app.driver->scrollIntoView("DropDown_ancho_detalle"));
    ASSERT_TRUE(app.driver->choose("DropDown_ancho_detalle", "215"));
    ASSERT_TRUE(app.driver->tap("btn_seleccionar"));
    EXPECT_TRUE(rowTexts(panel).empty());
    EXPECT_TRUE(panel.product_mesure.empty());
}

// ---- adding to the quotation ---------------------------------------------------------------

TEST_F(DetailPanel, AddToQuotationSavesTheRowsPricedRecord) {
    // The badge of a screen header shows the cart's count.
    auto& badgeLabel = app.engine->root().addChild("txt_carrito").add<Label>();
    auto& badge = badgeLabel.obj().add<Carrito>();
    badge.cantidad = &badgeLabel;
    Detalle& panel = open("37", "1", "205/55R16");
    search("205", "55", "16");
    search("195", "65", "15");
    ASSERT_EQ(rowTexts(panel), (Texts{"205/55R16 - (91V)", "205/55R16 - (94W)", "195/65R15 - (91H)"}));

    struct Case {
        size_t row;
        const char* popup; // "" for none
        Texts cart;
        bool enabled;
    };
    for (auto c : {Case{1, kNotSold, {}, true}, // " N/A " is not sold
                   {2, kNotSold, {}, true},     // an empty price is not sold
                   {0, kAdded, {"37_205_55_16_91V__205/55R16_120.00"}, false}}) {
        pressRow(panel, c.row, "btn_agregarcotizador");
        app.frames(1);
        EXPECT_EQ(app.driver->popups(), c.popup ? Texts{c.popup} : Texts{}) << c.row;
        EXPECT_EQ(SaveLoad::listaCompras, c.cart) << c.row;
        EXPECT_EQ(addButton(panel, c.row).interactable, c.enabled) << c.row;
        ASSERT_TRUE(app.driver->tap("btn_cerrar")) << c.row;
    }
    EXPECT_EQ(badgeLabel.text, "1");
    EXPECT_TRUE(Files::readText(app.file("/listaCompras.gd")).has_value());

    // Placed again, the added row keeps a disabled button.
    ASSERT_TRUE(app.driver->tap("btn_seleccionar"));
    EXPECT_FALSE(addButton(panel, 0).interactable);
}

TEST_F(DetailPanel, SizeAlreadyInTheCartIsNotSavedAgain) {
    SaveLoad::Save("37_205_55_16_91V__205/55R16_120.00");
    Detalle& panel = open("37", "1", "205/55R16");
    pressRow(panel, 0, "btn_agregarcotizador");
    app.frames(1);
    EXPECT_TRUE(app.driver->popups().empty());
    EXPECT_EQ(SaveLoad::listaCompras.size(), 1u);
    EXPECT_FALSE(addButton(panel, 0).interactable);
}

TEST_F(DetailPanel, WithoutQuotingRowsHaveNoAddButton) {
    store().quoting = "0";
    Detalle& panel = open("37", "1", "205/55R16");
    app.frames(1);
    ASSERT_EQ(rows(panel, "resultados").size(), 1u);
    EXPECT_FALSE(rows(panel, "resultados")[0]->findChild("btn_agregarcotizador")->activeSelf());
}

// ---- hand-overs ----------------------------------------------------------------------------

TEST_F(DetailPanel, TechnicalSheetWaitsForASize) {
    // No document template here: the press with a size does nothing but is harmless; without a
    // size nothing is even tried.
    Detalle& panel = open("37");
    int handed = 0;
    const ScopedValue<decltype(DetalleSections::handOverToDocument)> hook(
        DetalleSections::handOverToDocument,
        {ScreenWiring::badge(), [&handed](SceneObject&, const SheetHandOver&) { ++handed; }});
    panel.PDF = {"documento", [](SceneObject& root) { root.size = {10, 10}; }};
    SceneObject& documents = ScreenParts::place(app.engine->root(), "PDF", {0, 0}, {0, 0});
    documents.tag = "PDF";
    ASSERT_TRUE(app.driver->scrollIntoView("btn_generarfichatecnica"));
    ASSERT_TRUE(app.driver->tap("btn_generarfichatecnica")) << app.driver->lastError();
    EXPECT_EQ(handed, 0);
    EXPECT_EQ(documents.childCount(), 0);
    search("215", "60", "16");
    ASSERT_TRUE(app.driver->scrollIntoView("btn_generarfichatecnica"));
    ASSERT_TRUE(app.driver->tap("btn_generarfichatecnica")) << app.driver->lastError();
    EXPECT_EQ(handed, 1);
    EXPECT_EQ(documents.childCount(), 1);
    EXPECT_FALSE(panel.obj().activeSelf()); // hidden while the document is shown
}

TEST_F(DetailPanel, TyreSizeButtonOpensThePanelThroughItsHooks) {
    // The tyre selector's screen wires its size buttons to the panel this way.
    const ScopedValue<decltype(Llanta_tire::handOverToDetail)> handOver(
        Llanta_tire::handOverToDetail,
        {ScreenWiring::badge(), [](SceneObject& made, const Llanta_tire& size) {
             Detalle::handOver(made, {size.product_id, size.product_marca, size.product_frase,
                                      size.product_nombre, size.product_foto, size.product_mesure});
         }});
    const ScopedValue<decltype(Llanta_tire::activarelementos)> toggle(
        Llanta_tire::activarelementos, {ScreenWiring::badge(), &Elementos::toggleCurrent});
    SceneObject& button = ScreenParts::place(app.engine->root(), "btn_llanta", {0, 0}, {10, 10});
    auto& size = button.add<Llanta_tire>();
    size.godetalle = DetalleTemplates::panel();
    size.product_id = "37";
    size.product_marca = "2";
    size.product_nombre = "Diseño";
    size.product_mesure = "205/55R16";
    app.frames(1);
    size.activardetalle();
    app.frames(1);
    ASSERT_TRUE(Detalle::_instance);
    EXPECT_EQ(Detalle::_instance->product_nombre, "Diseño");
    EXPECT_EQ(Detalle::_instance->carpetamarca, "halvorn");
    EXPECT_EQ(rowTexts(*Detalle::_instance), (Texts{"205/55R16 - (91V)"}));
    EXPECT_EQ(app.engine->find("grid"), nullptr); // the element group is hidden
}
