#include "platform/ScriptDriver.h"
#include "platform/Button.h"
#include "platform/Dropdown.h"
#include "platform/Engine.h"
#include "platform/InputField.h"
#include "platform/Label.h"
#include "platform/Ref.h"
#include "platform/Slider.h"
#include "platform/Toggle.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

namespace {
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
    Ref<Label> labelRef(&label);
    Ref<InputField> fieldRef(&field);
    button.add<Button>().addListener([labelRef, fieldRef] { labelRef->text = "hola " + fieldRef->text(); });
    auto& dropdown = place(root, "DropDown_paises", {0, 0}, {400, 70}).add<Dropdown>();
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
    ScriptDriver driver_{engine_};
};
} // namespace

TEST_F(ScriptDriverTest, CommandsAnswerOneLineEach) {
    struct Case {
        const char* command;
        const char* output;
    };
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
