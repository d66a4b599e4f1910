/*
 * Drives ScriptDriver with text commands against small screens built in code and checks the answer
 * lines. One fixture covers ordinary answers and errors, the other what a finger can reach when
 * controls are clipped, covered or disabled. Each fixture opens its screen on its own Engine and
 * hands the command lines to its driver, so commands in a table build on the state left by earlier
 * ones. Two further tests run the headless program through a shell pipe and the whole app through
 * TestApp.
 */
#include "platform/drivers/ScriptDriver.h"
#include "platform/controls/Button.h"
#include "platform/controls/Dropdown.h"
#include "platform/controls/Image.h"
#include "platform/controls/InputField.h"
#include "platform/controls/Label.h"
#include "platform/controls/ScrollView.h"
#include "platform/controls/Slider.h"
#include "platform/controls/Toggle.h"
#include "platform/core/Serializer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/PointerEvent.h"
#include "platform/engine/Ref.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

namespace {
// The offset is measured from the parent's centre unless the caller changes the anchor. On the
// finger screen {0, -200} with size 300 x 60 gives the rect 170 338 300 60, so the root's centre
// is at 320, 568 and y grows upwards.
SceneObject& place(SceneObject& parent, const char* name, Vec2 at, Vec2 size) {
    SceneObject& o = parent.addChild(name);
    o.position = {at.x, at.y, 0};
    o.size = size;
    return o;
}

// A small screen: a button that writes into a label, a field, a drop-down, a popup holder.
void testScreen(SceneObject& root) {
    auto& label = place(root, "txt_estado", {0, 450}, {600, 60}).add<Label>();
    label.text = "inicio";
    auto& field = place(root, "InputField_email", {0, 300}, {400, 70}).add<InputField>();
    auto& button = place(root, "btn_logear", {0, 150}, {300, 80});
    button.add<Label>().text = "Ingresar";
    // The listeners run after this function has returned, so they keep their own copies of the Ref
    // handles instead of capturing local names by reference.
    Ref<Label> labelRef(&label);
    Ref<InputField> fieldRef(&field);
    button.add<Button>().addListener([labelRef, fieldRef] { labelRef->text = "hola " + fieldRef->text(); });
    auto& dropdown = place(root, "DropDown_paises", {0, 0}, {400, 70}).add<Dropdown>();
    // The header takes index 0, so choosing Perú gives the value 2 and the callback writes "país
    // 2" into the label.
    dropdown.addOptions({"*País", "Chile", "Perú"});
    dropdown.onValueChanged.push_back([labelRef](int v) { labelRef->text = "país " + std::to_string(v); });
    place(root, "slider", {0, -300}, {400, 40}).add<Slider>().setValue(0.25f);
    place(root, "toggle", {0, -400}, {60, 60}).add<Toggle>();
    auto& holder = root.addChild("holder");
    holder.tag = "mensaje";
    holder.addChild("popup").addChild("texto").add<Label>().text =
        "Debes seleccionar un país para poder continuar.";
    auto& hidden = root.addChild("hidden");
    hidden.setActive(false);
    hidden.add<Label>().text = "oculto";
}

class ScriptDriverTest : public ::testing::Test {
protected:
    ScriptDriverTest() {
        // Menu is registered but not opened by this fixture, so until-screen Menu 0.2 has to end
        // by its time limit.
        engine_.registerScreen("LoadJSON", testScreen);
        engine_.registerScreen("Menu", [](SceneObject&) {});
        engine_.openFirstScreen("LoadJSON");
    }
    std::string run(const std::string& line, bool expectOk = true) {
        auto result = driver_.execute(line);
        EXPECT_EQ(result.ok, expectOk) << line;
        std::string out;
        for (const auto& l : result.lines)
            out += (out.empty() ? "" : "\n") + l;
        return out;
    }
    Engine engine_{Engine::Clock::Virtual};
    // Built from engine_, so it must be declared after it; members are destroyed in reverse order,
    // so the driver goes first.
    ScriptDriver driver_{engine_};
};
} // namespace

TEST_F(ScriptDriverTest, CommandsAnswerOneLineEach) {
    struct Case {
        const char* command;
        const char* output;
    };
    // The rows form one session and their order matters. The address must be typed before
    // btn_logear copies it into the label, and choose-index 1 sets the label to "país 1", which
    // the later until-text row needs: there "país 1" is the text and 5 the limit.
    const Case cases[] = {
        {"frames 3", "ok"},
        {"wait 1", "ok"},
        {"screen", "LoadJSON"},
        {"text txt_estado", "inicio"},
        {"type InputField_email ana@example.org", "ok"},
        {"text InputField_email", "ana@example.org"},
        {"tap btn_logear", "ok"},
        {"text txt_estado", "hola ana@example.org"},
        {"options DropDown_paises", "*País | Chile | Perú"},
        {"choose DropDown_paises Perú", "ok"},
        {"value DropDown_paises", "2"},
        {"text txt_estado", "país 2"},
        {"choose-index DropDown_paises 1", "ok"},
        {"value DropDown_paises", "1"},
        {"value slider", "0.25"},
        {"value toggle", "false"},
        {"popups", "Debes seleccionar un país para poder continuar."},
        {"until-popup Debes seleccionar un país para poder continuar. 2", "ok"},
        {"until-text txt_estado país 1 5", "ok"}, // a last number is the time limit
        {"until-option DropDown_paises Chile", "ok"},
        {"until-screen LoadJSON", "LoadJSON"},
        {"key back", "ok"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(run(c.command), c.output) << c.command;
}

TEST_F(ScriptDriverTest, FailuresBeginWithErrorAndTheRunExitsNonZero) {
    EXPECT_EQ(run("tap hidden", false), "error: hidden is not interactable");
    EXPECT_EQ(run("tap nadie", false), "error: no object nadie");
    EXPECT_EQ(run("choose DropDown_paises Bolivia", false),
              "error: DropDown_paises offers *País | Chile | Perú");
    EXPECT_EQ(run("until-screen Menu 0.2", false), "error: screen is LoadJSON, not Menu");
    EXPECT_EQ(run("bogus", false), "error: unknown command bogus");
    // The middle line fails, yet the third is still answered; the failure shows in the return
    // value 1 once the script has ended.
    std::istringstream script("screen\ntap nowhere\nscreen\n");
    std::ostringstream out;
    EXPECT_EQ(driver_.run(script, out), 1);
    EXPECT_EQ(out.str(), "LoadJSON\nerror: no object nowhere\nLoadJSON\n");
}

TEST_F(ScriptDriverTest, TreeListsObjectsWithTagKindAndText) {
    const std::string tree = run("tree");
    EXPECT_NE(tree.find("btn_logear [button,label] \"Ingresar\""), std::string::npos) << tree;
    EXPECT_NE(tree.find("holder #mensaje"), std::string::npos) << tree;
    EXPECT_NE(tree.find("hidden [label] \"oculto\" (inactive)"), std::string::npos) << tree;
}

TEST(HeadlessApp, StartsOnTheStartScreen) {
    // The doubled backslashes reach the shell's printf, which turns them into line ends. A pipe's
    // status is that of its last command, so pclose reports the exit code of the program and not
    // that of printf.
    FILE* app =
        popen("printf 'screen\\nframes 2\\n' | " RODAVIA_BIN_DIR "/rodavia --headless 2>/dev/null", "r");
    ASSERT_NE(app, nullptr);
    char buffer[256] = {};
    std::string out;
    while (fgets(buffer, sizeof buffer, app))
        out += buffer;
    EXPECT_EQ(pclose(app), 0);
    EXPECT_EQ(out.substr(0, out.find('\n')), "LoadJSON");
}

namespace {
// Records the pointer events its object receives: button, click count.
struct PressLog : Component {
    std::vector<std::string> seen;
    void onPointerClick(const PointerEvent& e) override {
        seen.push_back((e.button == PointerButton::Secondary ? "right x" : "x") +
                       std::to_string(e.clickCount));
    }
};

// What a finger meets: a list scrolled inside its view, a disabled button, a read-only field, and a
// popup over a button and a drop-down.
void fingerScreen(SceneObject& root) {
    SceneObject& view = place(root, "lista", {0, 300}, {400, 300});
    auto& scroll = view.add<ScrollView>();
    SceneObject& content = place(view, "contenido", {0, 0}, {400, 1200});
    // Anchor and pivot at the top centre make the content hang from the view's upper edge, and a
    // growing position.y moves it up. The view spans y 718 to 1018; the sixth row has its centre
    // at 1018 - 1100 = -82 and its lower edge at -157, far below the view.
    content.anchor = content.pivot = {0.5f, 1};
    scroll.content = &content;
    for (int i = 0; i < 6; ++i) {
        SceneObject& row = place(content, i == 5 ? "btn_lejos" : "fila", {0, -100.0f - 200 * i}, {380, 150});
        row.anchor = {0.5f, 1};
        row.add<Image>();
        row.add<Button>();
        row.add<PressLog>();
    }
    place(root, "btn_apagado", {0, 60}, {300, 60}).add<Button>().interactable = false;
    auto& price = place(root, "txt_precio", {0, -40}, {300, 60}).add<InputField>();
    price.setText("118.40");
    price.interactable = false;
    place(root, "btn_bajo", {0, -200}, {300, 60}).add<Button>();
    auto& list = place(root, "DropDown_cubierto", {0, -300}, {300, 60}).add<Dropdown>();
    list.addOptions({"*MEDIDA", "205/55R16"});
    // Spans y 188 to 448, so it fully overlaps btn_bajo (338 to 398) and the drop-down (238 to
    // 298). It is added after both.
    SceneObject& popup = place(root, "popup_salida", {0, -250}, {500, 260});
    popup.add<Image>();
    place(popup, "btn_cancelar", {0, -90}, {200, 60}).add<Button>();
}

class FingerDriverTest : public ::testing::Test {
protected:
    FingerDriverTest() {
        engine_.registerScreen("Prueba", fingerScreen);
        engine_.openFirstScreen("Prueba");
        engine_.step();
    }
    // Gives the first answer line whether the command succeeded or not, so answers and errors can
    // stand in one table.
    std::string run(const std::string& line) {
        auto result = driver_.execute(line);
        return result.lines.empty() ? "" : result.lines.front();
    }
    Engine engine_{Engine::Clock::Virtual};
    ScriptDriver driver_{engine_};
};
} // namespace

TEST_F(FingerDriverTest, PressesOnlyWhatAFingerReaches) {
    struct Case {
        const char* command;
        const char* output;
    };
    // The off-screen checks on btn_lejos must come before the scroll that reveals it. In
    // lista>>#1>>#9 the numbers count children from one, and contenido has six. The rect of
    // btn_bajo says visible although the popup covers it, so that word is about clipping, not
    // covering. The waits keep the separate taps from counting as a double one.
    const Case cases[] = {
        {"tap btn_bajo", "error: btn_bajo is covered by popup_salida"},
        {"choose DropDown_cubierto 205/55R16", "error: DropDown_cubierto is covered by popup_salida"},
        {"tap btn_lejos", "error: btn_lejos is off screen"},
        {"tap btn_apagado", "error: btn_apagado is not interactable"},
        {"type txt_precio 99", "error: txt_precio is read-only"},
        {"text txt_precio", "118.40"},
        {"tap lista>>#1>>#9", "error: no object lista>>#1>>#9"},
        {"scroll btn_bajo 100", "error: btn_bajo does not scroll"},
        {"release", "error: no finger is held"},
        {"rect btn_lejos", "130 -157 380 150 hidden 0 0 0 0"},
        {"rect btn_bajo", "170 338 300 60 visible 170 338 300 60"},
        {"at 320 318", "popup_salida"},
        {"at 320 228", "btn_cancelar"},
        {"at 5 5", "none"},
        // Scrolled into view, the row far down the list can be tapped.
        {"scroll lista 1000", "ok"},
        {"tap btn_lejos", "ok"},
        {"wait 1", "ok"},
        {"tap lista>>contenido>>#6", "ok"},
        {"wait 1", "ok"},
        {"double-tap btn_lejos", "ok"},
        {"right-tap btn_lejos", "ok"},
        {"hold 10 10", "ok"},
        {"hold 10 10", "error: a finger is already held"},
        {"release", "ok"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(run(c.command), c.output) << c.command;
    EXPECT_EQ(engine_.find("btn_bajo")->parent()->findChild("DropDown_cubierto")->get<Dropdown>()->value(),
              0);
    // The two taps, the double tap's two clicks, and the right button's click, told apart.
    EXPECT_EQ(driver_.find("btn_lejos")->get<PressLog>()->seen,
              (std::vector<std::string>{"x1", "x1", "x1", "x2", "right x1"}));
}

TEST_F(FingerDriverTest, DragMovesEvenlyAndFrameStatsCountTheSteps) {
    // Reading the statistics also clears them, so this drops the frames run so far and the later
    // count covers the two drags alone.
    run("frame-stats");
    const float before = driver_.find("contenido")->position.y;
    // Starts at the centre of lista and moves 120 up in 6 steps; the later drag gives no step
    // count and takes 10. The content can travel 1200 - 300 = 900, so neither 120 nor the 70 left
    // after going back 50 touches a limit.
    EXPECT_EQ(run("drag-at 320 868 0 120 6 3"), "ok");
    EXPECT_FLOAT_EQ(driver_.find("contenido")->position.y, before + 120);
    EXPECT_EQ(run("drag lista 0 -50"), "ok");
    EXPECT_FLOAT_EQ(driver_.find("contenido")->position.y, before + 70);
    const std::string stats = run("frame-stats");
    EXPECT_EQ(stats.rfind("frames 20 worst ", 0), 0u) << stats; // 6 + 2, then 10 + 2
    EXPECT_EQ(run("frame-stats").rfind("frames 0 ", 0), 0u);
    EXPECT_EQ(run("drag lista 0"), "error: drag takes 2 numbers");
}

// On the sample catalogue: a button under the exit popup, and the Ecuadorian seller's read-only
// unit price in the quotation.
TEST(FingerOnTheApp, ExitPopupCoversTheMenuAndTheEcuadorianPriceIsReadOnly) {
    TestApp app;
    ASSERT_TRUE(app.sampleSellerDevice("ecuador;Diego Cevallos;1;diego.cevallos@example.org"));
    ASSERT_TRUE(Serializer::write(app.file("/listaCompras.gd"),
                                  std::vector<std::string>{"11_205_55_16_89V__205/55R16_118.40"}));
    app.driver->scrollsIntoView = false;
    app.start();
    ASSERT_TRUE(app.driver->untilScreen("Menu", 10));
    // The back key brings up the exit popup, so the first tap is refused; btn_cancelar closes the
    // popup and the same tap then works.
    app.driver->key("back");
    EXPECT_FALSE(app.driver->tap("btn_cotizador"));
    EXPECT_EQ(app.driver->lastError().rfind("btn_cotizador is covered by ", 0), 0u)
        << app.driver->lastError();
    ASSERT_TRUE(app.driver->tap("btn_cancelar")) << app.driver->lastError();
    ASSERT_TRUE(app.driver->tap("btn_cotizador")) << app.driver->lastError();
    ASSERT_TRUE(app.driver->untilScreen("Cotizador", 10));
    app.frames(2);
    const std::string price = "Llantas>>#1>>txt_vunitario";
    const std::string shown = app.driver->text(price);
    // Without this check an empty price would compare equal to an empty price at the end and prove
    // nothing.
    ASSERT_FALSE(shown.empty());
    const auto typed = app.driver->execute("type " + price + " 1");
    EXPECT_EQ(typed.lines, std::vector<std::string>{"error: " + price + " is read-only"});
    EXPECT_EQ(app.driver->text(price), shown);
}
