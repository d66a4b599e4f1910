/*
 * Tests the tyre size comparison from the arithmetic up to the screen. The first group calls the
 * comparison functions directly and checks limits, rounding and unusable sizes. The panel fixture
 * then drives the same calculation through typed fields, drop-downs and buttons, and the last test
 * walks from the loading screen through the warranty search to a comparison on sample data. A
 * calculation is spread over several frames after the button is tapped, so the tests run a set
 * number of frames before they read a text, a colour or a drawn size.
 */
#include "tools/ToolBox.h"
#include "catalogue/CatalogueDatasets.h"
#include "catalogue/DropDown_frenos_toolbox.h"
#include "catalogue/DropDown_vehiculo_toolbox.h"
#include "catalogue/LoadJSONS.h"
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "platform/core/Files.h"
#include "platform/core/Serializer.h"
#include "platform/engine/Engine.h"
#include "support/TestApp.h"
#include "tools/SizeComparison.h"
#include "tools/SizeFieldText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>

using namespace SizeComparison;

namespace {
// Numbering starts at 1, which leaves 0 for "nothing chosen"; the table below expects zeros for
// it.
enum Vehicle { AUTOMOVIL = 1, SUV, PICKUP, VAN };
enum Brakes { ABS = 1, SIN_ABS };

// A vehicle or brake value outside the table, such as 0 or 5, must give a tolerance of all zeros.
TEST(SizeComparison, ToleranceTableByVehicleAndBrakes) {
    struct Case {
        int vehicle, brakes;
        float L, M, J, K;
    };
    // The first row names Case so that the list's element type can be deduced; the other rows can
    // then be bare braces.
    for (auto [vehicle, brakes, L, M, J, K] : {Case{AUTOMOVIL, ABS, 3, 2, 0, 20},
                                               {AUTOMOVIL, SIN_ABS, 3, 3, 0, 20},
                                               {SUV, ABS, 3.5f, 3, 10, 30},
                                               {SUV, SIN_ABS, 5, 4, 10, 30},
                                               {PICKUP, ABS, 4, 3, 10, 30},
                                               {PICKUP, SIN_ABS, 5.5f, 4, 10, 30},
                                               {VAN, ABS, 3, 2, 10, 20},
                                               {VAN, SIN_ABS, 3, 2, 10, 20},
                                               {0, ABS, 0, 0, 0, 0},
                                               {AUTOMOVIL, 0, 0, 0, 0, 0},
                                               {5, ABS, 0, 0, 0, 0}}) {
        const Tolerance t = toleranceFor(vehicle, brakes);
        EXPECT_EQ(t.L, L) << vehicle << " " << brakes;
        EXPECT_EQ(t.M, M) << vehicle << " " << brakes;
        EXPECT_EQ(t.J, J) << vehicle << " " << brakes;
        EXPECT_EQ(t.K, K) << vehicle << " " << brakes;
    }
}

// Beside the diameter window, the verdict depends on the width: an unchanged size differs by 0 and
// still fails for the SUV and the pickup, because the replacement has to be wider there.
TEST(SizeComparison, DiametersDifferenceWindowAndVerdict) {
    struct Case {
        TyreSize original, replacement;
        int vehicle, brakes;
        const char *dO, *dR, *difference, *upper, *lower;
        bool compatible;
    };
    for (const auto& c : {
             // Worked example: 205 x 0.55 x 2 + 16 x 25.4 = 631.9 and 215 x 0.55 x 2 + 406.4 =
             // 642.9, a difference of 11 / 631.9 = 1.74 %. A car with ABS may go 3 % up and 2 %
             // down, so the window is 631.9 x 1.03 = 650.86 to 631.9 x 0.98 = 619.26.
             Case{{205, 55, 16},
                  {215, 55, 16},
                  AUTOMOVIL,
                  ABS,
                  "631.9",
                  "642.9",
                  "1.74",
                  "650.86",
                  "619.26",
                  true},
             {{205, 55, 16},
              {215, 60, 16},
              AUTOMOVIL,
              ABS,
              "631.9",
              "664.4",
              "5.14",
              "650.86",
              "619.26",
              false},
             {{195, 65, 15},
              {205, 60, 15},
              AUTOMOVIL,
              SIN_ABS,
              "634.5",
              "627",
              "-1.18",
              "653.53",
              "615.47",
              true},
             {{205, 55, 16}, {205, 55, 16}, SUV, ABS, "631.9", "631.9", "0", "654.02", "612.94", false},
             {{205, 55, 16}, {205, 55, 16}, PICKUP, ABS, "631.9", "631.9", "0", "657.18", "612.94", false},
             {{31, 10.5f, 15},
              {33, 12.5f, 15},
              PICKUP,
              ABS,
              "787.4",
              "838.2",
              "6.45",
              "818.9",
              "763.78",
              false},
             // The width rule: 20 mm wider passes for a car, 21 mm fails.
             {{205, 55, 16},
              {225, 50, 16},
              AUTOMOVIL,
              ABS,
              "631.9",
              "631.4",
              "-0.08",
              "650.86",
              "619.26",
              true},
             {{205, 55, 16},
              {226, 50, 16},
              AUTOMOVIL,
              ABS,
              "631.9",
              "632.4",
              "0.08",
              "650.86",
              "619.26",
              false},
             // A diameter exactly on the rounded lower limit is inside the window.
             {{205, 55, 16},
              {209, 57, 15},
              AUTOMOVIL,
              ABS,
              "631.9",
              "619.26",
              "-2",
              "650.86",
              "619.26",
              true},
         }) {
        const Result r = compare(c.original, c.replacement, toleranceFor(c.vehicle, c.brakes));
        // The rows have no names, so a failure is labelled with the two sizes it compared.
        const std::string what = sizeText(c.original) + " vs " + sizeText(c.replacement);
        EXPECT_TRUE(r.measurable) << what;
        // Comparing the displayed texts also pins the number format: at most two decimals and no
        // trailing zeros, as in "627" and "818.9".
        EXPECT_EQ(shown(r.diameterOriginal), c.dO) << what;
        EXPECT_EQ(shown(r.diameterReplacement), c.dR) << what;
        EXPECT_EQ(shown(r.difference), c.difference) << what;
        EXPECT_EQ(shown(r.upper), c.upper) << what;
        EXPECT_EQ(shown(r.lower), c.lower) << what;
        // The last row needs the limit rounded before it is compared: 209 x 0.57 x 2 + 15 x 25.4 =
        // 619.26, while the unrounded limit is 619.262 and would turn the tyre down.
        EXPECT_EQ(r.compatible, c.compatible) << what;
    }
}

TEST(SizeComparison, NinetyNineIsInchesAndOneHundredIsMetric) {
    // The first number alone decides how a size is read. As inches it is the diameter itself, 99 x
    // 25.4 = 2514.6; as millimetres it is a width, 100 x 0.80 x 2 + 15 x 25.4 = 541.
    EXPECT_EQ(shown(overallDiameter({99, 12.5f, 15})), "2514.6");
    EXPECT_EQ(shown(overallDiameter({100, 80, 15})), "541");
    EXPECT_EQ(sizeText({31, 10.5f, 15}), "31/10.5R15");
    EXPECT_EQ(sizeText({205, 55, 16}), "205/55R16");
}

TEST(SizeComparison, SizesWithoutADiameterAreNotCompatible) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The unusable size stands once as the replacement and twice as the original, so neither side
    // may be assumed good. The NaN row matters because NaN makes ordinary comparisons false and
    // can slip past a plain range check.
    for (const auto& [original, replacement] : {std::pair<TyreSize, TyreSize>{{0, 55, 16}, {205, 55, 16}},
                                                {{205, 55, 16}, {0, 0, 0}},
                                                {{205, nan, 16}, {205, 55, 16}}}) {
        const Result r = compare(original, replacement, toleranceFor(AUTOMOVIL, ABS));
        EXPECT_FALSE(r.measurable);
        EXPECT_FALSE(r.compatible);
        // A percentage of a zero original would be a division by zero; whatever compare stores for
        // it, the text has to be "0".
        EXPECT_EQ(shown(r.difference), "0");
    }
    EXPECT_EQ(shown(std::numeric_limits<float>::infinity()), "0");
}

TEST(SizeComparison, DrawingScalesTheTallerSidewallToTwoHundred) {
    // The replacement is the taller tyre here, so it sets the scale and gets the full 200, and the
    // original is drawn in proportion.
    const Drawing d = draw({205, 55, 16}, {215, 55, 16});
    EXPECT_EQ(shown(d.tyreReplacement), "200");
    EXPECT_NEAR(d.tyreOriginal, 196.08f, 0.005f);
    EXPECT_NEAR(d.rimOriginal, 115.78f, 0.005f);
    // Both rims are 16 inches and share one scale, so they must match exactly.
    EXPECT_EQ(d.rimOriginal, d.rimReplacement);
    // The drawn widths match 0.4 of the width in millimetres: 205 gives 82, 215 gives 86, and the
    // 12.5 inches further down are 317.5 mm and give 127.
    EXPECT_EQ(shown(d.widthOriginal), "82");
    EXPECT_EQ(shown(d.widthReplacement), "86");
    // Equal sidewalls scale by the original; above 200 everything shrinks.
    EXPECT_EQ(shown(draw({205, 55, 16}, {205, 55, 16}).tyreOriginal), "200");
    // Now the original is the taller one, so the scale has to come from the other side.
    const Drawing inches = draw({37, 12.5f, 17}, {35, 12.5f, 17});
    EXPECT_EQ(shown(inches.tyreOriginal), "200");
    EXPECT_LT(inches.tyreReplacement, 200);
    EXPECT_EQ(shown(inches.widthOriginal), "127");
}

// The toolbox panel of the screen "ToolBox".
class ToolboxPanel : public ::testing::Test {
protected:
    // Each test gets its own app, but the catalogue instance is static and would carry over, so it
    // is replaced before the app starts.
    void SetUp() override {
        LoadJSONS::_instance = std::make_shared<LoadJSONS>();
        app.start("ToolBox");
        app.frames(1);
        driver().tap("btn_toolbox");
        app.frames(1); // the panel's drop-downs start when it is first shown
    }
    ScriptDriver& driver() { return *app.driver; }
    std::string text(const std::string& name) { return driver().text(name); }
    // The name must exist in the scene, because the result is dereferenced at once. Hidden objects
    // are found too, which the checks on "resultado" rely on.
    SceneObject& object(const std::string& name) { return *app.engine->root().findDescendant(name); }
    // Takes the three numbers of the original and then the three of the replacement. Typing
    // replaces a field's former text, so a second call starts from clean fields.
    void sizes(std::array<const char*, 6> fields) {
        // A shown result covers the fields until "Volver a calcular" is pressed.
        if (object("resultado").activeSelf()) {
            EXPECT_TRUE(driver().tap("btn_volver")) << driver().lastError();
        }
        // The order must match that of the argument.
        const char* names[] = {"diametro_o", "ancho_o", "rin_o", "diametro_r", "ancho_r", "rin_r"};
        for (size_t i = 0; i < 6; ++i)
            driver().type(names[i], fields[i]);
    }
    // Returns the messages shown since the last call and removes them, so a later check sees only
    // new ones. It also runs a frame, which moves a pending calculation on; keep it out of tests
    // that count frames.
    std::vector<std::string> popups() {
        auto shown = driver().popups();
        // Loops over a copy of the list, since destroying a message may change the holder's
        // children during the loop.
        for (const auto& popup : std::vector(app.engine->findWithTag("mensaje")->children()))
            app.engine->destroy(popup.get());
        app.frames(1);
        return shown;
    }
    TestApp app;
};

// The rows build on each other: "31.5" and the empty text expect the inch captions that "31" left
// behind, so changing the order changes what they test.
TEST_F(ToolboxPanel, CaptionsFollowTheFirstFields) {
    struct Case {
        const char *typed, *first, *second;
    };
    for (auto [typed, first, second] :
         {Case{"205", "Ancho (mm)", "Serie (mm)"},
          {"100", "Diametro Ext (pulg)", "Ancho Sección (pulg)"},
          {"101", "Ancho (mm)", "Serie (mm)"},
          {"31", "Diametro Ext (pulg)", "Ancho Sección (pulg)"},
          {"31.5", "Diametro Ext (pulg)", "Ancho Sección (pulg)"}, // left as it was
          {"", "Diametro Ext (pulg)", "Ancho Sección (pulg)"}}) {
        driver().type("diametro_r", typed);
        app.frames(1);
        EXPECT_EQ(text("txt_diametro_r"), first) << typed;
        EXPECT_EQ(text("txt_ancho_r"), second) << typed;
        // Typing in the replacement must not touch the original's captions, and the rim is in
        // inches under either reading.
        EXPECT_EQ(text("txt_diametro_o"), "Ancho (mm)");
        EXPECT_EQ(text("txt_rin_r"), "Rin (pulg)");
    }
}

TEST_F(ToolboxPanel, ASizeFieldRefusesWhatItWouldReadAsAnotherNumber) {
    // Typed key by key: "2" is taken, the "," is refused whole, so the field never reads 25.
    driver().type("diametro_r", "2,5");
    EXPECT_EQ(text("diametro_r"), "2");
    EXPECT_EQ(popups(), std::vector<std::string>{SizeFieldText::kRefused});
    // The field stays empty instead of reading 16, so the digits after the refused sign are not
    // taken either, and one message appears, not one per key.
    driver().type("rin_r", "-16");
    EXPECT_EQ(text("rin_r"), "");
    EXPECT_EQ(popups(), std::vector<std::string>{SizeFieldText::kRefused});
}

TEST_F(ToolboxPanel, ChecksDropDownsThenFieldsBeforeComputing) {
    // With all six fields filled, the missing drop-down choices are the sole reason left for a
    // refusal.
    sizes({"205", "55", "16", "215", "55", "16"});
    driver().tap("btn_calcular_toolbox");
    EXPECT_EQ(popups(), std::vector<std::string>{"Tiene que seleccionar el tipo del vehículo y frenos."});
    ASSERT_TRUE(driver().choose("DropDown_vehiculo_toolbox", "AUTOMOVIL"));
    driver().tap("btn_calcular_toolbox");
    // Three frames would be enough for a full calculation, so a hidden result shows that the
    // refusal stopped the later steps, and the single message that it was not repeated.
    app.frames(3);
    EXPECT_EQ(popups(), std::vector<std::string>{"Tiene que seleccionar el tipo del vehículo y frenos."});
    EXPECT_FALSE(object("resultado").activeSelf());
    ASSERT_TRUE(driver().choose("DropDown_frenos_toolbox", "ABS"));
    // Both drop-downs are now set, so the check moves on to the fields; one empty field is enough
    // to refuse.
    driver().type("rin_r", "");
    driver().tap("btn_calcular_toolbox");
    // The field check runs a frame after the tap, unlike the drop-down check, whose message is
    // there at once.
    app.frames(1);
    EXPECT_EQ(popups(), std::vector<std::string>{"Todos los campos son requeridos para el calculo."});
    EXPECT_FALSE(object("resultado").activeSelf());
}

// Pins the frame at which each step happens: the drop-down check on the tap, then the field check,
// the computation and the drawing, one frame apart. Tests that run three frames after the tap
// depend on this.
TEST_F(ToolboxPanel, ComputesOneFrameAfterEachCheckAndDrawsAFrameLater) {
    ASSERT_TRUE(driver().choose("DropDown_vehiculo_toolbox", "AUTOMOVIL"));
    ASSERT_TRUE(driver().choose("DropDown_frenos_toolbox", "ABS"));
    sizes({"205", "55", "16", "215", "55", "16"});
    driver().tap("btn_calcular_toolbox"); // first check
    EXPECT_FALSE(object("resultado").activeSelf());
    app.frames(1); // second check
    EXPECT_FALSE(object("resultado").activeSelf());
    app.frames(1); // computation
    EXPECT_TRUE(object("resultado").activeSelf());
    EXPECT_EQ(text("resultado_tolerancia"), "1.74%");
    // The percentage is already there, but the size texts arrive with the drawing in the next
    // frame.
    EXPECT_EQ(text("medidas"), "");
    app.frames(1); // drawing
    EXPECT_EQ(text("diametrototal_o"), "631.9");
    EXPECT_EQ(text("diametrototal_r"), "642.9");
    EXPECT_EQ(text("resultado_diametrototal_o"), "631.9");
    EXPECT_EQ(text("resultado_diametrototal_r"), "642.9");
    EXPECT_EQ(text("resultado_tolerancia_positiva"), "650.86");
    EXPECT_EQ(text("resultado_tolerancia_negativa"), "619.26");
    EXPECT_EQ(text("calculocompatible"), "MEDIDA COMPATIBLE");
    const Color green{10, 143, 11, 255};
    // The verdict's colour is applied in several places, so a banner, a picture and a label are
    // sampled.
    EXPECT_EQ(object("calculocompatible").get<Image>()->color, green);
    EXPECT_EQ(object("img_reemplazo_left").get<Image>()->color, green);
    EXPECT_EQ(object("text_medida_reemplazo1").get<Label>()->color, green);
    // The markup blackens just the original's part; the replacement's size takes the label's own
    // colour.
    EXPECT_EQ(text("medidas"), "<color='#000000'>205/55R16 vs </color>215/55R16");
    EXPECT_EQ(text("text_medida_original1"), "205/55R16");
    // The same pair of sizes as in the drawing test above, so the objects must carry the same
    // numbers: 200, 196.08, 115.78 and 82.
    EXPECT_NEAR(object("imgLlanta_r").size.x, 200, 0.001);
    EXPECT_NEAR(object("llanta_original").size.y, 196.08, 0.005);
    EXPECT_NEAR(object("lineFrontalRin_o").size.x, 115.78, 0.005);
    EXPECT_NEAR(object("lineContraLlanta_o").size.x, 82, 0.001);
    EXPECT_NEAR(object("lineContraLlanta_o").size.y, 196.08, 0.005);

    driver().tap("btn_volver");
    // The result hides without waiting for a frame; sizes() relies on that when it types straight
    // after the tap.
    EXPECT_FALSE(object("resultado").activeSelf());
}

TEST_F(ToolboxPanel, InputsWithoutADiameterAreNotCompatibleAndKeepTheDrawing) {
    ASSERT_TRUE(driver().choose("DropDown_vehiculo_toolbox", "VAN"));
    ASSERT_TRUE(driver().choose("DropDown_frenos_toolbox", "SIN ABS"));
    sizes({"205", "55", "16", "205", "55", "16"});
    driver().tap("btn_calcular_toolbox");
    app.frames(3);
    EXPECT_EQ(text("calculocompatible"), "MEDIDA NO COMPATIBLE"); // a van must be at least 10 mm wider
    // Keeps the size drawn by a valid calculation, to compare with after one that cannot be drawn.
    const Vec2 drawn = object("imgLlanta_o").size;
    sizes({"0", "55", "16", "25", "55", "16"});
    driver().tap("btn_calcular_toolbox");
    app.frames(3);
    EXPECT_EQ(text("calculocompatible"), "MEDIDA NO COMPATIBLE");
    // The verdict text is the same as before, so the "0" and "0%" below are what prove that the
    // second calculation ran. The extra parentheses keep the macro from splitting the colour at
    // its commas.
    EXPECT_EQ(object("calculocompatible").get<Image>()->color, (Color{143, 10, 10, 255}));
    EXPECT_EQ(text("resultado_diametrototal_o"), "0");
    EXPECT_EQ(text("resultado_tolerancia"), "0%");
    EXPECT_EQ(object("imgLlanta_o").size.x, drawn.x);
    // The size texts follow the new input even though the drawing does not.
    EXPECT_EQ(text("medidas"), "<color='#000000'>0/55R16 vs </color>25/55R16");
}

// Every calculation names its own sizes, also when the drawing cannot follow them; numbers from
// 10,000,000 on are written to seven significant digits.
TEST_F(ToolboxPanel, SizeTextsFollowEveryCalculation) {
    ASSERT_TRUE(driver().choose("DropDown_vehiculo_toolbox", "AUTOMOVIL"));
    ASSERT_TRUE(driver().choose("DropDown_frenos_toolbox", "ABS"));
    // This first calculation puts a drawing on the panel, so that there is something to leave
    // unchanged.
    sizes({"205", "55", "16", "215", "55", "16"});
    driver().tap("btn_calcular_toolbox");
    app.frames(3);
    struct Case {
        std::array<const char*, 6> fields;
        const char *medidas, *original, *replacement, *diameter;
        bool drawn;
    };
    // The first row has a diameter, 31 x 25.4 = 787.4, but no width to draw. The second gives
    // 50000000 x 0.55 x 2 + 406.4 = 55000406.4, which seven significant digits turn into 55000410.
    for (const auto& c : {Case{{"31", "0", "15", "31", "10.5", "15"}, // an inch size without a width
                               "<color='#000000'>31/0R15 vs </color>31/10.5R15",
                               "31/0R15",
                               "31/10.5R15",
                               "787.4",
                               false},
                          Case{{"50000000", "55", "16", "50000000", "55", "16"},
                               "<color='#000000'>50000000/55R16 vs </color>50000000/55R16",
                               "50000000/55R16",
                               "50000000/55R16",
                               "55000410",
                               true}}) {
        // Read again for each row, because a row that is drawn may change the size.
        const Vec2 before = object("imgLlanta_o").size;
        sizes(c.fields);
        driver().tap("btn_calcular_toolbox");
        app.frames(3);
        EXPECT_EQ(text("medidas"), c.medidas);
        EXPECT_EQ(text("text_medida_original1"), c.original);
        EXPECT_EQ(text("text_medida_reemplazo1"), c.replacement);
        EXPECT_EQ(text("resultado_diametrototal_o"), c.diameter);
        if (!c.drawn) {
            EXPECT_EQ(object("imgLlanta_o").size, before) << "the drawing stays as it was";
        }
    }
}

// A device that finished its first sync with the sample catalogue.
void loggedInDevice(TestApp& app) {
    namespace fs = std::filesystem;
    // Call this before the app starts, so that the files are there when it looks for them. A
    // failed ASSERT leaves this helper but not the test that called it.
    ASSERT_TRUE(Serializer::write(app.file("/userLogin.gd"), true));
    ASSERT_TRUE(
        Serializer::write(app.file("/userDatos.gd"), std::string("peru;Ana Quispe;1;ana@example.org")));
    const fs::path datasets = fs::path(RODAVIA_SERVER_ROOT) / "datasets";
    for (const auto& dataset : catalogueDatasets()) {
        // A dataset made for the country wins over the general one; the country has to agree with
        // the first field of the user data written above.
        fs::path source = datasets / (std::string(dataset.name) + ".peru.json");
        if (!fs::exists(source)) source = datasets / (std::string(dataset.name) + ".json");
        // Without the overwrite option, copy_file would throw if the target already existed.
        ASSERT_TRUE(fs::copy_file(source, app.file(dataset.file()), fs::copy_options::overwrite_existing));
    }
    ASSERT_TRUE(
        Files::writeText(app.file("/archivosJSON.json"),
                         R"({"files":[],"images":[],"folders":[],"ico_general":[],"technologies":[]})"));
}

TEST(ToolBoxScreen, WarrantyAndToolboxOnTheSampleCatalogue) {
    TestApp app;
    loggedInDevice(app);
    app.start("LoadJSON");
    ScriptDriver& driver = *app.driver;
    // Reaching the menu shows that the prepared files were accepted; nothing below makes sense
    // without it, hence the ASSERT.
    ASSERT_TRUE(driver.untilScreen("Menu"));
    ASSERT_TRUE(driver.tap("btn_toolbox"));
    ASSERT_TRUE(driver.untilScreen("ToolBox"));
    driver.frames(2);
    // Runs a frame before reading, so the texts belong to the calculation just started.
    auto result = [&] {
        driver.frames(1);
        return driver.text("text_actual") + " " + driver.text("text_original") + " " +
               driver.text("text_remanente") + " " + driver.text("text_desgaste");
    };

    // By article number, with the leading zero a seller may type.
    driver.type("InputField_article_name", "0104128");
    driver.tap("btn_buscar_articulo");
    EXPECT_EQ(driver.text("txt_resultado_busqueda"), "195/65R15 90V NO BSW Trayecto VX");
    EXPECT_EQ(driver.text("txt_profundidad_original"), "Prof. labrado original: 8.0mm");
    driver.type("InputField_profundidad_actual", "4.8");
    driver.tap("btn_calcular_garantia");
    // The expected shares fit a tread counted from 1.6 mm: (4.8 - 1.6) / (8.0 - 1.6) = 50 %. With
    // 7 mm further down, 5.4 / 6.4 = 84 % is left and 16 % is worn.
    EXPECT_EQ(result(), "4.8mm 8.0mm 50% 50%");
    driver.tap("btn_cerrar");

    // By measure.
    driver.tap("fil_medida");
    driver.frames(2);
    driver.tap("btn_veltrano");
    // The choices narrow down from product to measure to article code; the ASSERT stops at the
    // first one that cannot be made.
    ASSERT_TRUE(driver.choose("DropDown_producto_garantia", "Trayecto VX"));
    ASSERT_TRUE(driver.choose("DropDown_medida_garantia", "185/65R14"));
    ASSERT_TRUE(driver.choose("DropDown_codigo_garantia", "104107 185/65R14 87V BSW"));
    EXPECT_EQ(driver.text("txt_resultado_busqueda"), "104107 185/65R14 87V NO BSW Trayecto VX");
    driver.type("InputField_profundidad_actual", "7");
    driver.tap("btn_calcular_garantia");
    EXPECT_EQ(result(), "7mm 8.0mm 84% 16%");
    driver.tap("btn_cerrar");
    // Covers both warranty searches: neither may have raised a message.
    EXPECT_TRUE(driver.popups().empty());

    // A toolbox comparison.
    driver.tap("btn_toolbox");
    // The panel's drop-downs need a frame after it opens before they can be used.
    driver.frames(1);
    ASSERT_TRUE(driver.choose("DropDown_vehiculo_toolbox", "AUTOMOVIL"));
    ASSERT_TRUE(driver.choose("DropDown_frenos_toolbox", "SIN ABS"));
    const char* fields[][2] = {{"diametro_o", "195"}, {"ancho_o", "65"}, {"rin_o", "15"},
                               {"diametro_r", "205"}, {"ancho_r", "60"}, {"rin_r", "15"}};
    for (auto [name, value] : fields)
        driver.type(name, value);
    driver.tap("btn_calcular_toolbox");
    driver.frames(3);
    // The same sizes and vehicle as the car row without ABS in the comparison table, so the screen
    // must show that row's numbers.
    EXPECT_EQ(driver.text("calculocompatible"), "MEDIDA COMPATIBLE");
    EXPECT_EQ(driver.text("resultado_tolerancia"), "-1.18%");
    EXPECT_EQ(driver.text("resultado_tolerancia_positiva"), "653.53");
    EXPECT_EQ(driver.text("resultado_tolerancia_negativa"), "615.47");
    EXPECT_EQ(driver.text("text_medida_reemplazo1"), "205/60R15");
}
} // namespace
