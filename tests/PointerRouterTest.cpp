#include "platform/drivers/PointerRouter.h"
#include "catalogue/DestruirMensaje.h"
#include "platform/controls/Button.h"
#include "platform/controls/Dropdown.h"
#include "platform/controls/Image.h"
#include "platform/controls/InputField.h"
#include "platform/controls/Label.h"
#include "platform/controls/ScrollView.h"
#include "platform/engine/Engine.h"
#include "platform/renderer/Renderer.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
SceneObject& place(SceneObject& parent, const char* name, Vec2 at, Vec2 size) {
    SceneObject& o = parent.addChild(name);
    o.position = {at.x, at.y, 0};
    o.size = size;
    return o;
}

// Records the touches of each frame, as the components that read touch phases see them.
struct TouchReader : Component {
    std::vector<std::string>* seen = nullptr;
    void update() override {
        for (int i = 0; i < engine().input().touchCount(); ++i) {
            const auto& t = engine().input().touch(i);
            seen->push_back(std::to_string(static_cast<int>(t.phase)) + "@" +
                            std::to_string(static_cast<int>(t.position.y)));
        }
    }
};

class PointerRouterTest : public ::testing::Test {
protected:
    PointerRouterTest() {
        engine_.registerScreen("Prueba", [this](SceneObject& root) { build(root); });
        engine_.openFirstScreen("Prueba");
        engine_.step();
    }
    void build(SceneObject& root) {
        place(root, "fondo", {0, 0}, {kCanvasWidth, kCanvasHeight}).add<Image>();
        SceneObject& button = place(root, "btn_logear", {0, -200}, {300, 80});
        button.add<Image>();
        button.add<Button>().addListener([this] { ++clicks_; });
        place(button, "texto", {0, 0}, {300, 80}).add<Label>().text = "Ingresar";
        auto& field = place(root, "InputField_email", {0, 0}, {400, 70}).add<InputField>();
        field.onEndEdit.push_back([this](const std::string& text) { ended_.push_back(text); });
        auto& list = place(root, "DropDown_paises", {0, 200}, {400, 70}).add<Dropdown>();
        list.addOptions({"*País", "Chile", "Perú"});
        list.onValueChanged.push_back([this](int value) { changes_.push_back(value); });
        SceneObject& overlay = place(root, "bg_loading_screen", {0, 0}, {kCanvasWidth, kCanvasHeight});
        overlay.add<Image>();
        overlay.setActive(false);
    }
    Vec2 centreOf(const char* name) const {
        const Rect r = engine_.find(name)->worldRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    void tap(Vec2 at) {
        router_.pointerDown(at);
        router_.pointerUp(at);
        engine_.step();
    }
    Dropdown& dropdown() const { return *engine_.find("DropDown_paises")->get<Dropdown>(); }
    InputField& field() const { return *engine_.find("InputField_email")->get<InputField>(); }

    Engine engine_{Engine::Clock::Virtual};
    PointerRouter router_{engine_};
    int clicks_ = 0;
    std::vector<int> changes_;
    std::vector<std::string> ended_;
};
} // namespace

TEST_F(PointerRouterTest, ShownOverlayBlocksWhatLiesUnderIt) {
    tap(centreOf("btn_logear"));
    EXPECT_EQ(clicks_, 1);

    SceneObject& overlay = *engine_.root().findChild("bg_loading_screen");
    overlay.setActive(true);
    tap(centreOf("btn_logear"));
    EXPECT_EQ(clicks_, 1);
    EXPECT_EQ(router_.hit(centreOf("btn_logear")), &overlay);

    overlay.get<Image>()->raycastTarget = false; // a picture that lets touches through
    tap(centreOf("btn_logear"));
    EXPECT_EQ(clicks_, 2);

    // Objects kept across screens lie over the screen's tree.
    overlay.get<Image>()->raycastTarget = true;
    overlay.setActive(false);
    SceneObject& kept = place(engine_.root(), "popup", {0, 0}, {kCanvasWidth, kCanvasHeight});
    kept.add<Image>();
    engine_.keepAcrossScreens(kept);
    tap(centreOf("btn_logear"));
    EXPECT_EQ(clicks_, 2);
}

TEST_F(PointerRouterTest, PressMovedOffTheButtonDoesNotClick) {
    const Vec2 on = centreOf("btn_logear");
    router_.pointerDown(on);
    router_.pointerMove({on.x, on.y + 300});
    router_.pointerUp({on.x, on.y + 300});
    engine_.step();
    EXPECT_EQ(clicks_, 0);
    // The caption label does not catch the pointer: the button under it gets the click.
    EXPECT_EQ(router_.hit(on), engine_.find("btn_logear"));
}

TEST_F(PointerRouterTest, DropDownOpensAndAnOptionTapChoosesItOnce) {
    SceneObject& list = *engine_.find("DropDown_paises");
    tap(centreOf("DropDown_paises"));
    EXPECT_TRUE(dropdown().expanded);

    const Rect peru = Renderer::optionRect(list, dropdown(), 2);
    tap({peru.x + peru.width / 2, peru.y + peru.height / 2});
    EXPECT_FALSE(dropdown().expanded);
    EXPECT_EQ(dropdown().value(), 2);
    EXPECT_EQ(changes_, std::vector<int>{2});

    // Open again: a tap beside the list closes it and reaches nothing under it.
    tap(centreOf("DropDown_paises"));
    ASSERT_TRUE(dropdown().expanded);
    tap(centreOf("btn_logear"));
    EXPECT_FALSE(dropdown().expanded);
    EXPECT_EQ(clicks_, 0);
    EXPECT_EQ(changes_, std::vector<int>{2});

    // Choosing the option already shown raises no event; a tap on the control closes it.
    tap(centreOf("DropDown_paises"));
    tap({peru.x + peru.width / 2, peru.y + peru.height / 2});
    EXPECT_EQ(changes_, std::vector<int>{2});
    tap(centreOf("DropDown_paises"));
    tap(centreOf("DropDown_paises"));
    EXPECT_FALSE(dropdown().expanded);
}

TEST_F(PointerRouterTest, LongOpenListScrollsByDragWheelAndKeys) {
    SceneObject& list = *engine_.find("DropDown_paises");
    std::vector<std::string> products{"*NOMBRE DEL PRODUCTO"};
    for (int i = 1; i < 60; ++i)
        products.push_back("Producto " + std::to_string(i));
    dropdown().clearOptions();
    dropdown().addOptions(products);
    const Rect canvas{0, 0, kCanvasWidth, kCanvasHeight};
    auto shown = [&](int i) { return Renderer::optionRect(list, dropdown(), i); };
    auto drag = [&](Vec2 from, float dy) {
        router_.pointerDown(from);
        for (int step = 1; step <= 4; ++step)
            router_.pointerMove({from.x, from.y + dy * static_cast<float>(step) / 4});
        router_.pointerUp({from.x, from.y + dy});
        engine_.step();
    };

    tap(centreOf("DropDown_paises"));
    ASSERT_TRUE(dropdown().expanded);
    int inView = 0;
    for (int i = 0; i < 60; ++i) {
        if (shown(i).empty()) continue;
        ++inView;
        EXPECT_GE(shown(i).height, list.worldRect().height - 0.01f) << i; // legible rows
        EXPECT_EQ(shown(i).intersect(canvas).height, shown(i).height) << i;
    }
    EXPECT_GT(inView, 5);
    EXPECT_TRUE(shown(59).empty());

    // Dragging the rows up brings the end of the list into view and chooses nothing.
    for (int n = 0; n < 20 && shown(59).empty(); ++n)
        drag(shown(0).empty() ? shown(inView / 2).centre() : shown(0).centre(), 300);
    ASSERT_FALSE(shown(59).empty());
    EXPECT_TRUE(dropdown().expanded);
    EXPECT_TRUE(changes_.empty());
    EXPECT_TRUE(shown(0).empty());
    tap(shown(59).centre());
    EXPECT_EQ(dropdown().value(), 59);
    EXPECT_EQ(changes_, std::vector<int>{59});

    // Opened again, the chosen entry is in view; keys and the wheel move the rows.
    tap(centreOf("DropDown_paises"));
    EXPECT_FALSE(shown(59).empty());
    router_.key("home");
    engine_.step();
    EXPECT_FALSE(shown(0).empty());
    EXPECT_TRUE(shown(59).empty());
    router_.wheel(shown(0).centre(), -3);
    engine_.step();
    EXPECT_TRUE(shown(0).empty());
    router_.key("end");
    engine_.step();
    EXPECT_FALSE(shown(59).empty());
    EXPECT_EQ(changes_, std::vector<int>{59});
}

TEST_F(PointerRouterTest, KeyboardTextReachesTheFocusedField) {
    router_.typeText("nadie");
    engine_.step();
    EXPECT_EQ(field().text(), "");

    tap(centreOf("InputField_email"));
    EXPECT_EQ(engine_.focused(), engine_.find("InputField_email"));
    router_.typeText("ana@example.orgx");
    router_.key("backspace");
    engine_.step();
    EXPECT_EQ(field().text(), "ana@example.org");
    router_.key("return");
    engine_.step();
    EXPECT_EQ(ended_, std::vector<std::string>{"ana@example.org"});
    EXPECT_EQ(engine_.focused(), nullptr);

    // Tapping elsewhere ends the edit before the tapped control acts.
    tap(centreOf("InputField_email"));
    router_.typeText("!");
    tap(centreOf("btn_logear"));
    EXPECT_EQ(ended_, (std::vector<std::string>{"ana@example.org", "ana@example.org!"}));
    EXPECT_EQ(clicks_, 1);
}

// A field with a check takes a keystroke whole or refuses it whole: the text stays, the reason is
// told and the focus goes, so the keys typed after the refused one reach nothing.
TEST_F(PointerRouterTest, ACheckedFieldRefusesAKeystrokeWhole) {
    std::vector<std::string> refused;
    field().check = [](std::string_view next) { return next.find('x') == next.npos ? "" : "sin x"; };
    field().onRefused.push_back([&](const std::string& why) { refused.push_back(why); });
    tap(centreOf("InputField_email"));
    router_.typeText("ab");
    router_.typeText("cx"); // one keystroke of two characters, as a paste or a composed key gives
    router_.typeText("d");
    engine_.step();
    EXPECT_EQ(field().text(), "ab");
    EXPECT_EQ(refused, std::vector<std::string>{"sin x"});
    EXPECT_EQ(engine_.focused(), nullptr);
    router_.key("backspace"); // nothing has the focus: the text stays
    engine_.step();
    EXPECT_EQ(field().text(), "ab");
}

TEST_F(PointerRouterTest, KeysArePassedOnByName) {
    struct KeyReader : Component {
        std::vector<std::string>* seen = nullptr;
        void update() override {
            for (const char* k : {"back", "f"})
                if (engine().input().keyDown(k)) seen->push_back(k);
        }
    };
    std::vector<std::string> seen;
    engine_.root().addChild("keys").add<KeyReader>().seen = &seen;
    engine_.step();
    router_.key("back");
    router_.key("f");
    engine_.step();
    EXPECT_EQ(seen, (std::vector<std::string>{"back", "f"}));
}

TEST_F(PointerRouterTest, DragScrollsWithoutClickingAndTouchesReachTheFrame) {
    SceneObject& view = place(engine_.root(), "scroll", {0, -400}, {400, 200});
    auto& scroll = view.add<ScrollView>();
    SceneObject& content = place(view, "content", {0, 0}, {400, 800});
    content.anchor = content.pivot = {0.5f, 1};
    scroll.content = &content;
    SceneObject& card = place(content, "card", {0, -50}, {400, 100});
    card.anchor = {0.5f, 1};
    card.add<Image>();
    int cardClicks = 0;
    card.add<Button>().addListener([&] { ++cardClicks; });
    std::vector<std::string> touches;
    engine_.root().addChild("touches").add<TouchReader>().seen = &touches;
    engine_.step();

    const Rect r = view.worldRect();
    const Vec2 start{r.x + 200, r.y + 150};
    router_.pointerDown(start);
    engine_.step();
    router_.pointerMove({start.x, start.y + 30});
    engine_.step();
    router_.pointerMove({start.x, start.y + 100});
    router_.pointerUp({start.x, start.y + 100});
    engine_.step();
    EXPECT_FLOAT_EQ(content.position.y, 100);
    EXPECT_EQ(cardClicks, 0);
    // The finger is reported once a frame: the move and the lift of the last frame make one Ended.
    EXPECT_EQ(touches, (std::vector<std::string>{"0@" + std::to_string(static_cast<int>(start.y)),
                                                 "1@" + std::to_string(static_cast<int>(start.y + 30)),
                                                 "3@" + std::to_string(static_cast<int>(start.y + 100))}));

    router_.wheel(start, 1); // towards the top again
    engine_.step();
    EXPECT_FLOAT_EQ(content.position.y, 100 - PointerRouter::kWheelStep);

    // Content scrolled out of the viewport catches nothing.
    scroll.scrollBy(0, 600);
    EXPECT_NE(router_.hit({r.x + 200, r.y + r.height + 20}), &card);
}

// On the start screen: the loading screen, once shown, takes every tap meant for the login button.
TEST(StartScreenInput, LoadingScreenBlocksTheLoginButton) {
    TestApp app;
    app.start();
    ASSERT_TRUE(app.driver->untilPopup("No hay conexión o hubo un error para descargar el contenido!", 10));
    DestruirMensaje::removeAllPopups();
    app.frames(1);
    PointerRouter router(*app.engine);
    SceneObject* login = app.engine->find("btn_logear");
    ASSERT_NE(login, nullptr);
    int clicks = 0;
    login->get<Button>()->addListener([&] { ++clicks; });
    const Rect r = login->worldRect();
    const Vec2 centre{r.x + r.width / 2, r.y + r.height / 2};
    auto tap = [&] {
        router.pointerDown(centre);
        router.pointerUp(centre);
        app.frames(1);
    };
    EXPECT_EQ(router.hit(centre), login);
    tap();
    EXPECT_EQ(clicks, 1);
    // Without the country list the press asks for it again; it fails again on the closed port.
    ASSERT_TRUE(app.driver->untilPopup("No hay conexión o hubo un error para descargar el contenido!", 10));
    DestruirMensaje::removeAllPopups();
    app.frames(1);

    SceneObject* loading = app.engine->root().findDescendant("bg_loading_screen");
    ASSERT_NE(loading, nullptr);
    loading->setActive(true);
    EXPECT_EQ(router.hit(centre), loading);
    tap();
    EXPECT_EQ(clicks, 1);
}
