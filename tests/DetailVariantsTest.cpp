/*
 * Exercises two variants of the product detail panel, Detalle_ar and Detalle_tire, against a small
 * catalogue held in JSON strings. The fixture installs that catalogue, starts the app on a screen
 * with tagged holders, and clones a panel template under "detalle" with its product fields filled
 * in. Opening styles the panel; a separate activardetalle() builds the sections, whose rows the
 * tests read back through the tagged holders to compare positions, texts and pictures. Catalogue,
 * open-panel flag and cart are static state reached through LoadJSONS, Globals and SaveLoad, so
 * the tests check them next to the panel itself.
 */
#include "catalogue/Brands.h"
#include "catalogue/Globals.h"
#include "catalogue/LoadJSONS.h"
#include "catalogue/SaveLoad.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/core/Files.h"
#include "platform/core/Folders.h"
#include "platform/core/JsonLines.h"
#include "platform/core/Log.h"
#include "platform/drivers/ScriptDriver.h"
#include "platform/pdf/PdfRecorder.h"
#include "platform/pictures/ImageDecoder.h"
#include "product/Detalle_ar.h"
#include "product/Detalle_tire.h"
#include "product/Elementos.h"
#include "product/Item_UTQG.h"
#include "product/Item_icono.h"
#include "product/Item_resultado.h"
#include "product/Rotate2D.h"
#include "quotation/Carrito.h"
#include "quotation/PDF.h"
#include "screens/DetalleVariantTemplates.h"
#include "screens/ScreenHeader.h"
#include "screens/ScreenParts.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

namespace {
using Texts = std::vector<std::string>;

// Product 37: seven UTQG entries (one without a name) and nine icons; product 38: a few of each.
constexpr const char* kUtqgs = R"({
"37":[{"utqg_name":"A","utqg_value":"1"},{"utqg_name":"B","utqg_value":"2"},{"utqg_name":"C","utqg_value":"3"},
      {"utqg_name":"","utqg_value":""},
      {"utqg_name":"D","utqg_value":"4"},{"utqg_name":"E","utqg_value":"5"},{"utqg_name":"F","utqg_value":"6"},
      {"utqg_name":"G","utqg_value":"7"}],
"38":[{"utqg_name":"TREADWEAR","utqg_value":"400"}]})";
// Nine icons fill two rows of four and start a third, and the last has an empty name to show that
// it still takes a cell. The tests supply none of these pictures.
constexpr const char* kIcons = R"({
"37":[{"icon_picture":"a.svg"},{"icon_picture":"b.svg"},{"icon_picture":"c.svg"},{"icon_picture":"d.svg"},
      {"icon_picture":"e.svg"},{"icon_picture":"f.svg"},{"icon_picture":"g.svg"},{"icon_picture":"h.svg"},
      {"icon_picture":""}],
"38":[{"icon_picture":"icono_perdido.png"}]})";
// Three rows are enough to tell alternate shading from plain rows: the second is grey in one
// variant and white in the other.
constexpr const char* kCharacteristics = R"({"37":["Primera","Segunda","Tercera"]})";
constexpr const char* kBenefits = R"({"37":["Uno","Dos"]})";
// The size 205/55R16 with 91V appears twice, at 118.40 and then 120.00, so the cart test can tell
// which record wins. The 94W price is text with blanks around it, which counts as not sold.
constexpr const char* kTireSelector = R"({"37":[
{"width":"205","series":"55","ring":"16","mesure":"205/55R16","ic_iv":"91V","characteristic":"","price":"118.40","code":"1001"},
{"width":"205","series":"55","ring":"16","mesure":"205/55R16","ic_iv":"94W","characteristic":"XL","price":" N/A ","code":"1003"},
{"width":"205","series":"55","ring":"16","mesure":"205/55R16","ic_iv":"91V","characteristic":"","price":"120.00","code":"1002"}]})";
constexpr const char* kDatabook = R"({"37":[
{"width":"205","series":"55","ring":"16","mesure":"205/55R16","ic_iv":"91V","code":"1001"},
{"width":"205","series":"55","ring":"16","mesure":"205/55R16","ic_iv":"94W","code":"1003"}],
"38":[{"width":"175","series":"70","ring":"13","mesure":"175/70R13","ic_iv":"82T","code":"2001"}]})";

// The tags matter more than the names here: panels are cloned under "detalle" and technical sheets
// under "PDF", both looked up by tag. The grid is the one element of the group, so its active
// state shows whether the group is hidden.
void detailScreen(SceneObject& root) {
    SceneObject& content = ScreenHeader::addSectionFrame(root, "Ficha técnica");
    SceneObject& grid = ScreenParts::place(content, "grid", {0, 0}, {600, 800});
    ScreenParts::place(content, "Elementos", {0, 0}, {0, 0}).add<Elementos>().elementos = {&grid};
    ScreenParts::fill(content, "Detalle").tag = "detalle";
    ScreenParts::fill(content, "PDF").tag = "PDF";
    ScreenParts::addScreenServices(root);
}

class DetailVariants : public ::testing::Test {
protected:
    void SetUp() override {
        // The store replaces the static instance before the app starts, so a catalogue left by an
        // earlier test is not used. Technologies get no dataset here.
        auto store = std::make_shared<LoadJSONS>();
        store->itemDataUTQGS = JsonDocument::parse(kUtqgs);
        store->itemDataIcons = JsonDocument::parse(kIcons);
        store->itemDataCharacteristics = JsonDocument::parse(kCharacteristics);
        store->itemDataBenefits = JsonDocument::parse(kBenefits);
        store->itemDataTireSelector = JsonDocument::parse(kTireSelector);
        store->itemDataDatabook = JsonDocument::parse(kDatabook);
        LoadJSONS::_instance = store;
        app.start("Menu");
        app.engine->registerScreen("FichaTecnica", detailScreen);
        app.engine->changeScreen("FichaTecnica");
        app.frames(2);
    }

    // What a layout carrying a variant does: clone it under "detalle", fill its fields.
    template <class Panel> Panel& open(const Template& panel, const std::function<void(Panel&)>& fill) {
        // The fields must be filled between the clone and the first frame, because the panel takes
        // its brand style and logs its product while opening. Filling them after the frame would
        // leave it styled from the defaults.
        SceneObject& made = app.engine->clone(panel, *app.engine->findWithTag("detalle"));
        Panel* variant = made.get<Panel>();
        fill(*variant);
        // This flips the group instead of hiding it, so a second opening without a close in
        // between shows the grid again. Tests that check the grid therefore do so after a single
        // opening.
        Elementos::toggleCurrent();
        app.frames(1);
        return *variant;
    }
    // An empty mesure means that no size is handed over, so the result list starts without rows.
    Detalle_ar& openAr(std::string id, std::string brand = "1", std::string mesure = "") {
        return open<Detalle_ar>(DetalleVariantTemplates::panelAr(), [&](Detalle_ar& p) {
            p.product_id = id;
            p.product_marca = brand;
            p.product_nombre = "Diseño " + id;
            p.product_foto = "foto_" + id;
            p.product_mesure = mesure;
        });
    }
    Detalle_tire& openTire(std::string id) {
        // Brand and size keep the template's defaults, since the tests of this panel check neither
        // a brand style nor a handed-over size.
        return open<Detalle_tire>(DetalleVariantTemplates::panelTire(), [&](Detalle_tire& p) {
            p.product_id = id;
            p.product_nombre = "Diseño " + id;
            p.product_foto = "foto_" + id;
        });
    }

    template <class Panel> std::vector<SceneObject*> rows(Panel& panel, const char* tag) {
        // Titles and captions share the holder with the clones and are left out by name; the rfind
        // at position 0 is a prefix test. Removed rows can still be among the children, hence the
        // alive() check. The pointers do not own the rows and go stale once a row is destroyed.
        std::vector<SceneObject*> found;
        for (const auto& child : panel.tagged(tag)->children())
            if (child->alive() && child->name != "titulo" && child->name.rfind("txt_", 0) != 0)
                found.push_back(child.get());
        return found;
    }
    template <class Panel> std::vector<Vec2> positions(Panel& panel, const char* tag) {
        std::vector<Vec2> at;
        for (SceneObject* row : rows(panel, tag))
            at.push_back({row->position.x, row->position.y});
        return at;
    }
    template <class Panel> Texts rowTexts(Panel& panel) {
        // Works for the "resultados" holder alone, because each row there must carry an
        // Item_resultado; a row without one would be dereferenced as null.
        Texts texts;
        for (SceneObject* row : rows(panel, "resultados"))
            texts.push_back(row->get<Item_resultado>()->resultado->text);
        return texts;
    }
    // No screen carries the variants, so their size search is driven on the controls directly.
    void search(const char* width, const char* series, const char* rim) {
        // Width, series and rim must all be chosen before the press, since a search with a header
        // entry still selected lists nothing.
        ASSERT_TRUE(app.driver->chooseDirectly("DropDown_ancho_detalle", width));
        ASSERT_TRUE(app.driver->chooseDirectly("DropDown_serie_detalle", series));
        ASSERT_TRUE(app.driver->chooseDirectly("DropDown_rin_detalle", rim));
        ASSERT_TRUE(app.driver->tapDirectly("btn_seleccionar"));
        app.frames(1);
    }

    TestApp app;
};
} // namespace

TEST_F(DetailVariants, ArPanelStylesByBrandAndBuildsOnlyWhenAsked) {
    Detalle_ar& other = openAr("38", "3");
    EXPECT_EQ(other.carpetamarca, "halvorn"); // every brand but "1" is styled as brand 2
    // The array counts from 0, so index 1 holds brand 2.
    EXPECT_EQ(other.colormarca, kBrands[1].colour);
    EXPECT_TRUE(rows(other, "UTQG").empty()); // no section build at start
    // The first panel is removed and a frame run before the second opens, so that the holder has a
    // single panel.
    Detalle_ar::DestroyChildren(*app.engine->findWithTag("detalle"));
    app.frames(1);

    Detalle_ar& panel = openAr("37", "1");
    EXPECT_EQ(panel.carpetamarca, "veltrano");
    panel.activardetalle();
    // The nameless fourth entry makes no cell but uses up its place: index 3 would sit at column 0
    // of row 1, so D starts at x 0 instead of -210. F, at index 6, then opens the third row at -90
    // - 2 * 125 = -340.
    EXPECT_EQ(positions(panel, "UTQG"),
              (std::vector<Vec2>{
                  {-210, -90}, {0, -90}, {210, -90}, {0, -215}, {210, -215}, {-210, -340}, {0, -340}}));
    EXPECT_EQ(panel.tagged("UTQG")->position.x, 0);
    // These sections are centred on half of the 626 width, 313, while the UTQG section stays at 0.
    for (const char* tag : {"iconos", "tecnologias", "caracteristicas", "ficha_tecnica"}) {
        EXPECT_EQ(panel.tagged(tag)->position.x, 313) << tag;
        EXPECT_EQ(panel.tagged(tag)->size.x, 626) << tag;
    }
    // Characteristic rows at fixed steps, the even ones grey.
    const auto characteristics = rows(panel, "caracteristicas");
    ASSERT_EQ(characteristics.size(), 3u);
    // Index 1 is the second row, which makes it an even one when counting from 1.
    EXPECT_EQ(characteristics[1]->position.y, -232);
    EXPECT_EQ(characteristics[1]->get<Image>()->color, (Color{194, 194, 194, 255}));
    EXPECT_EQ(characteristics[2]->get<Image>()->color, Color::white());
    EXPECT_EQ(panel.tagged("caracteristicas")->size.y, 406);
    EXPECT_EQ(panel.tagged("contenido_detalle")->size.x, 626);
}

TEST_F(DetailVariants, TirePanelGridsWrapWithoutOverlapAndLeaveMissingPicturesEmpty) {
    // The flag is static and may hold a value from an earlier test, so it needs a known start
    // before the check that opening leaves it alone.
    Globals::activedetail = false;
    Detalle_tire& panel = openTire("37");
    EXPECT_FALSE(Globals::activedetail); // never touched by this panel
    panel.activardetalle();
    // Seven named entries in rows of 3, 3 and 1; the unnamed one takes no cell.
    EXPECT_EQ(positions(panel, "UTQG"),
              (std::vector<Vec2>{
                  {-210, -90}, {0, -90}, {210, -90}, {-210, -215}, {0, -215}, {210, -215}, {-210, -340}}));
    // Four icons go in a row and each row lies 185 lower: index 3 ends the first at x 227, index 4
    // wraps to -227 at -275, and index 8 lands at -460. The section height is that last offset
    // plus 110.
    const auto icons = positions(panel, "iconos");
    ASSERT_EQ(icons.size(), 9u);
    EXPECT_EQ(icons[3], (Vec2{227, -90}));
    EXPECT_EQ(icons[4], (Vec2{-227, -275}));
    EXPECT_EQ(icons[8], (Vec2{-227, -460}));
    EXPECT_EQ(panel.tagged("iconos")->size.y, 110 + 460);
    // The icon with the empty name is included: it gets no placeholder picture either.
    for (SceneObject* icon : rows(panel, "iconos")) // no such pictures in either folder
        EXPECT_EQ(icon->get<Item_icono>()->imagen->sprite, nullptr);
    EXPECT_EQ(panel.tagged("UTQG")->position.x, 313);
    EXPECT_EQ(rows(panel, "caracteristicas")[1]->get<Image>()->color, Color::white());
}

TEST_F(DetailVariants, TireSearchListsASizeOnceAndNeedsEveryChoice) {
    Detalle_tire& panel = openTire("37");
    ASSERT_TRUE(app.driver->tap("btn_seleccionar")); // header entries chosen: nothing
    EXPECT_TRUE(rowTexts(panel).empty());
    // The repeated search must not add a second row. The 94W record has the same size and gets no
    // row of its own, so the size alone decides what counts as listed.
    search("205", "55", "16");
    search("205", "55", "16");
    EXPECT_EQ(rowTexts(panel), Texts{"205/55R16 -(91V)"});
    EXPECT_EQ(panel.listresultados, Texts{"205/55R16, 91V"});
    // One listed row adds 102 to the empty block's 650 and moves the sheet button down by the same
    // 102, from -540 to -642.
    EXPECT_EQ(panel.tagged("ficha_tecnica")->size.y, 650 + 102);
    EXPECT_EQ(panel.tagged("btn_generarfichatecnica")->position.y, -102 - 540);
    // The button is absent from this variant's row, not merely inactive, so a lookup by name gives
    // null.
    EXPECT_EQ(rows(panel, "resultados")[0]->findChild("btn_agregarcotizador"), nullptr);
}

TEST_F(DetailVariants, ArSizeRowsAddTheRowsPricedRecord) {
    // The label stands in for a screen header's badge; Carrito writes the cart count into the
    // label it is given.
    auto& badgeLabel = app.engine->root().addChild("txt_carrito").add<Label>();
    badgeLabel.obj().add<Carrito>().cantidad = &badgeLabel;
    Detalle_ar& panel = openAr("37", "1", "205/55R16");
    panel.activardetalle();
    EXPECT_EQ(rowTexts(panel), Texts{"205/55R16 - (91V)"});
    // The handed-over size listed 91V alone. The search finds both load indexes and adds just the
    // missing 94W, so here size and load index together identify a row.
    search("205", "55", "16");
    ASSERT_EQ(rowTexts(panel), (Texts{"205/55R16 - (91V)", "205/55R16 - (94W)"}));
    EXPECT_EQ(panel.tagged("btn_generarfichatecnica")->position.x, -5);

    // The variants' rows are on no screen either: their buttons are pressed directly.
    auto add = [&](size_t row) {
        rows(panel, "resultados").at(row)->findChild("btn_agregarcotizador")->get<Button>()->click();
        app.frames(1);
    };
    add(1); // " N/A " is not sold
    EXPECT_TRUE(SaveLoad::listaCompras.empty());
    add(0); // the later priced record of the size and load index decides
    // The price 120.00 comes from the second 91V record, not the earlier 118.40. The double
    // underscore is an empty field between the load index and the size.
    EXPECT_EQ(SaveLoad::listaCompras, Texts{"37_205_55_16_91V__205/55R16_120.00"});
    EXPECT_EQ(badgeLabel.text, "1");

    // Removing every row puts the technical-sheet button back.
    while (!rows(panel, "resultados").empty()) {
        // The rows are read again on every pass and the first one is pressed, because pointers
        // from an earlier pass may belong to a removed row. The frame lets the removal finish;
        // without it the loop could press the same row again.
        rows(panel, "resultados")[0]->findChild("btn_borrar")->get<Button>()->click();
        app.frames(1);
    }
    const Vec3 sheet = panel.tagged("btn_generarfichatecnica")->position;
    EXPECT_EQ((Vec2{sheet.x, sheet.y}), (Vec2{-5, -540}));
}

TEST_F(DetailVariants, CloseAndAnyOtherRoadClearTheFlag) {
    SceneObject* grid = app.engine->find("grid");
    openAr("37");
    EXPECT_TRUE(Globals::activedetail);
    EXPECT_FALSE(grid->activeSelf());
    ASSERT_TRUE(app.driver->tap("btn_cerrar"));
    app.frames(1);
    EXPECT_FALSE(Globals::activedetail);
    EXPECT_TRUE(grid->activeSelf());
    EXPECT_EQ(app.engine->findWithTag("detalle")->childCount(), 0);

    openAr("37");
    // Leaving the screen destroys the panel without its close control being pressed, so the flag
    // has to be cleared by the destruction itself.
    app.engine->changeScreen("Menu");
    app.frames(2);
    EXPECT_FALSE(Globals::activedetail);
}

TEST_F(DetailVariants, TireCloseKeepsTheFlagAndEmptiesTheHolders) {
    SceneObject* grid = app.engine->find("grid");
    Globals::activedetail = true; // another panel's flag
    Detalle_tire& panel = openTire("37");
    // The model is already in its holder after opening, without a call to activardetalle().
    EXPECT_EQ(panel.tagged("modelado3d")->childCount(), 1);
    const Vec3 model = panel.tagged("modelado3d")->children()[0]->position;
    EXPECT_FLOAT_EQ(model.y, -0.06f);
    ASSERT_TRUE(app.driver->tap("btn_cerrar"));
    app.frames(1);
    EXPECT_TRUE(Globals::activedetail);
    EXPECT_TRUE(grid->activeSelf());
    EXPECT_EQ(app.engine->findWithTag("detalle")->childCount(), 0);
}

TEST_F(DetailVariants, ArchiveTurntableOrItsError) {
    Detalle_ar& missing = openAr("37");
    // Nothing has been written to storage yet, so the load fails. The frames give it time to
    // report, and just the start of the message is compared because the error text after it may
    // vary.
    missing.crearllanta();
    app.frames(3);
    EXPECT_EQ(missing.respuesta->text.rfind("exist: False, error: ", 0), 0u) << missing.respuesta->text;
    EXPECT_EQ(missing.tagged("modelado3d")->childCount(), 0);
    Detalle_ar::DestroyChildren(*app.engine->findWithTag("detalle"));
    app.frames(1);

    const std::string storage = Folders::storage();
    // The turntable needs the archive and a picture folder named after product_foto, with files
    // numbered from 1. Two pictures are written, which is the count the viewer must report.
    ASSERT_TRUE(Files::writeText(storage + "/llanta.assetpak", R"({"objects":[{"name":"llanta"}]})"));
    ASSERT_TRUE(Files::createFolder(storage + "/foto_37"));
    for (int i = 1; i <= 2; ++i)
        ASSERT_TRUE(Files::writeBytes(storage + "/foto_37/" + std::to_string(i) + ".jpg",
                                      ImageDecoder::encodeJpeg(Texture{"f", 4, 4, Pixels(64, 255)})));
    Detalle_ar& panel = openAr("37");
    panel.crearllanta();
    app.frames(3);
    EXPECT_EQ(panel.respuesta->text, "exist: True");
    ASSERT_EQ(panel.tagged("modelado3d")->childCount(), 1);
    auto* viewer = panel.tagged("modelado3d")->children()[0]->get<Rotate2D>();
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->imgllantas.size(), 2u);
}

TEST_F(DetailVariants, ArTechnicalSheetGetsTheProductAndNeedsAName) {
    // The recorder and the log capture are installed before the panel opens, because the product
    // lines checked first are logged during opening.
    PdfRecorder::Installed recorder;
    Log::Capture log;
    Detalle_ar& panel = openAr("37", "1", "205/55R16");
    EXPECT_TRUE(log.contains("product_marca: 1"));
    EXPECT_TRUE(log.contains("product_id: 37"));
    panel.activardetalle(); // lists 205/55R16 - (91V) and collects its codes
    SceneObject& documents = *app.engine->findWithTag("PDF");
    // A sheet is finished once its document has left the "PDF" holder; the extra frame lets the
    // panel show again before it is checked.
    const auto pressAndFinish = [&] {
        EXPECT_TRUE(app.driver->tap("btn_generarfichatecnica"));
        EXPECT_TRUE(app.driver->until([&] { return documents.childCount() == 0; }, 10));
        app.frames(1);
    };
    const auto shares = [&] { return JsonLines::read(app.folder + "/shares.jsonl").size(); };

    // The first press does not use the helper, because the document must be inspected while it
    // exists. The reference to the sheet is invalid once the holder empties, so its checks come
    // before the wait.
    ASSERT_TRUE(app.driver->tap("btn_generarfichatecnica"));
    ASSERT_EQ(documents.childCount(), 1);
    const PDF& sheet = *documents.children()[0]->get<PDF>();
    EXPECT_EQ((Texts{sheet.product_id, sheet.product_marca, sheet.product_nombre, sheet.product_foto,
                     sheet.product_mesure}),
              (Texts{"37", "1", "Diseño 37", "foto_37", "205/55R16"}));
    // Comparing the pointers proves that the list is shared; a copy with equal codes would fail.
    // Its contents are the codes of both 91V records, without 1003 of 94W.
    EXPECT_EQ(sheet.product_codigo, panel.product_codigo); // the panel's own list
    EXPECT_EQ(*sheet.product_codigo, (Texts{"1001", "1002"}));
    EXPECT_TRUE(log.contains("product_mesure: 205/55R16"));
    EXPECT_FALSE(panel.obj().activeSelf());
    ASSERT_TRUE(app.driver->until([&] { return documents.childCount() == 0; }, 10));
    app.frames(1);
    ASSERT_EQ(recorder.recording->of(PdfCall::Kind::Write).size(), 1u);
    // The file name comes from the product name with its space turned into an underscore: "Diseño
    // 37" gives Diseño_37.pdf.
    EXPECT_EQ(recorder.recording->of(PdfCall::Kind::Write)[0].text, Folders::storage() + "/Diseño_37.pdf");
    EXPECT_EQ(shares(), 1u);
    EXPECT_TRUE(panel.obj().activeSelf());

    // A product without a name (or whose name is only "/") makes no ".pdf": nothing is written
    // or shared, and the panel shows again.
    for (const char* name : {"", "/"}) {
        // The name is changed on the open panel, so it is read at the press. The counts stay at 1
        // from the first sheet, which shows that neither press added a file or a share.
        panel.product_nombre = name;
        pressAndFinish();
        EXPECT_EQ(recorder.recording->of(PdfCall::Kind::Write).size(), 1u) << name;
        EXPECT_EQ(shares(), 1u) << name;
        EXPECT_TRUE(panel.obj().activeSelf()) << name;
    }
    EXPECT_TRUE(log.contains("technical sheet not made, the product has no name"));
}
