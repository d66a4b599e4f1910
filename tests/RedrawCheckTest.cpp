/*
 * Decides by test when a frame has to be drawn again: a change on screen must ask for a draw, and
 * a screen at rest must not. The check carries state between calls, as needed() answers against
 * what it saw the time before, so a first true is expected or thrown away before anything is
 * counted. Two tests build a small screen and step the engine themselves; the others walk the
 * whole app through its script driver, and the last compares the frames' pixels too.
 */
#include "platform/renderer/RedrawCheck.h"
#include "platform/controls/Dropdown.h"
#include "platform/controls/Image.h"
#include "platform/controls/InputField.h"
#include "platform/controls/Label.h"
#include "platform/controls/ScrollView.h"
#include "platform/controls/Slider.h"
#include "platform/drivers/ScriptDriver.h"
#include "platform/engine/Engine.h"
#include "platform/renderer/Renderer.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {
// A screen with one control of each kind the renderer draws.
void buildControls(SceneObject& root) {
    root.addChild("caption").add<Label>().text = "Cargando";
    root.addChild("picture").add<Image>().color = Color{200, 30, 40, 255};
    root.addChild("bar").add<Slider>();
    auto& list = root.addChild("list");
    list.size = {200, 50};
    auto& widths = list.add<Dropdown>();
    // Gives 21 options, 135 to 335, a list long enough for the open list to scroll by 40 later.
    for (int width = 135; width <= 335; width += 10)
        widths.addOptions({std::to_string(width)});
    auto& field = root.addChild("field");
    field.size = {200, 50};
    field.add<InputField>();
    auto& view = root.addChild("view");
    view.size = {200, 100};
    auto& content = view.addChild("content");
    // 400 high in a view of 100 leaves 300 to scroll, so the scroll of 50 below has room to move.
    content.size = {200, 400};
    view.add<ScrollView>().content = &content;
    root.addChild("hidden").setActive(false);
}

// Neither result is checked: the name must be found and its object must carry a T, or this
// dereferences null.
template <class T> T& control(Engine& engine, const char* name) {
    return *engine.find(name)->get<T>();
}
} // namespace

TEST(RedrawCheck, EachChangeOnScreenAsksForOneDraw) {
    Engine engine;
    engine.registerScreen("Controles", buildControls);
    engine.openFirstScreen("Controles");
    engine.step();
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    // The cases share one engine and run in this order, and some lean on earlier ones: pixels need
    // the picture set before them, scrolling needs the list opened, and the row destroyed last is
    // the one made just before.
    const Case cases[] = {
        {"a text", [&] { control<Label>(engine, "caption").text = "Finalizando..."; }},
        {"a text colour", [&] { control<Label>(engine, "caption").color = Color::white(); }},
        {"a colour", [&] { control<Image>(engine, "picture").color.a = 128; }},
        {"a picture",
         [&] {
             // Only the size is set, so rgba is still empty; the next case supplies the 1 x 1 x 4
             // bytes.
             auto picture = std::make_shared<Texture>();
             picture->width = picture->height = 1;
             control<Image>(engine, "picture").sprite = picture;
         }},
        {"a picture's pixels arriving",
         [&] {
             auto& sprite = control<Image>(engine, "picture").sprite;
             const_cast<Texture&>(*sprite).rgba.assign(4, 255);
         }},
        {"a picture's pixels redrawn where they lie",
         [&] {
             auto& sprite = control<Image>(engine, "picture").sprite;
             // The Texture, its size and its buffer stay the same and one byte goes from 255 to 0,
             // so comparing pointers or sizes would miss this.
             const_cast<Texture&>(*sprite).rgba[0] = 0;
         }},
        {"a move", [&] { engine.find("picture")->position.x += 1; }},
        {"a turn", [&] { engine.find("picture")->rotation.y = 30; }},
        {"an object shown", [&] { engine.root().findChild("hidden")->setActive(true); }},
        {"an object hidden", [&] { engine.find("caption")->setActive(false); }},
        {"a bar's progress", [&] { control<Slider>(engine, "bar").setValue(0.9f); }},
        {"a list opened", [&] { control<Dropdown>(engine, "list").openList(); }},
        {"an open list scrolled", [&] { control<Dropdown>(engine, "list").scrollList(40); }},
        {"a choice", [&] { control<Dropdown>(engine, "list").setValueWithoutNotify(2); }},
        {"the options", [&] { control<Dropdown>(engine, "list").addOptions({"215"}); }},
        {"a scroll", [&] { control<ScrollView>(engine, "view").scrollBy(0, 50); }},
        {"typed text", [&] { control<InputField>(engine, "field").setText("205"); }},
        {"the focus", [&] { engine.setFocus(engine.find("field")); }},
        {"an object made", [&] { engine.find("view")->addChild("row").add<Label>().text = "205/55R16"; }},
        {"an object destroyed", [&] { engine.destroy(engine.find("row")); }},
    };
    RedrawCheck redraw;
    // Besides testing the first answer, this call sets the state that the first case is compared
    // with.
    EXPECT_TRUE(redraw.needed(engine)) << "the first frame";
    for (const Case& c : cases) {
        c.change();
        engine.step();
        EXPECT_TRUE(redraw.needed(engine)) << c.what;
        // Nothing has changed since the line above, so the answer must be false; without this a
        // check that always said true would pass.
        EXPECT_FALSE(redraw.needed(engine)) << c.what << ", checked again";
    }
    redraw.forget();
    // The last answer was false and nothing has moved since, so only forget() can make this one
    // true.
    EXPECT_TRUE(redraw.needed(engine)) << "after forget";
}

TEST(RedrawCheck, FocusedFieldRedrawsOnlyAsItsCaretBlinks) {
    Engine engine;
    engine.registerScreen("Controles", buildControls);
    engine.openFirstScreen("Controles");
    engine.setFocus(engine.find("field"));
    RedrawCheck redraw;
    // The answer is dropped because the first call is true for any screen; counted, it would make
    // five draws instead of four.
    redraw.needed(engine);
    int draws = 0;
    for (int frame = 0; frame < 120; ++frame) {
        engine.step();
        draws += redraw.needed(engine) ? 1 : 0;
    }
    // Four draws in 120 frames is one for every 30: the frames between two changes of the caret
    // must ask for none.
    EXPECT_EQ(draws, 4) << "the caret shows and hides twice a second";
}

namespace {
// A device that finished a first sync with the sample catalogue for a seller in Peru, on the menu.
class IdleScreens : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed ASSERT in SetUp keeps the test body from running, so the tests can rely on
        // being at the menu.
        ASSERT_TRUE(app.sampleSellerDevice("peru;Ana Quispe;1;ana@example.org"));
        app.start();
        ASSERT_TRUE(app.driver->untilScreen("Menu", 10));
    }

    // How many of `count` frames after the screen settled ask for a draw.
    int drawsOver(int count) {
        app.frames(120); // pictures arrive, the loading screen's last frames pass
        RedrawCheck redraw;
        redraw.needed(*app.engine);
        int draws = 0;
        for (int frame = 0; frame < count; ++frame) {
            // One frame per question; several at once would merge their changes into a single
            // answer.
            app.frames(1);
            draws += redraw.needed(*app.engine) ? 1 : 0;
        }
        return draws;
    }

    TestApp app;
};
} // namespace

TEST_F(IdleScreens, AskForNoRedraw) {
    EXPECT_EQ(drawsOver(180), 0) << "the menu";

    ASSERT_TRUE(app.driver->tap("btn_fichatecnica"));
    ASSERT_TRUE(app.driver->untilScreen("FichaTecnica", 10));
    app.frames(60);
    ASSERT_TRUE(app.driver->tap("Carga VN"));
    EXPECT_EQ(drawsOver(180), 0) << "a detail panel";

    // Two back keys lead from the open panel to the menu, and the wait confirms it before the next
    // tap.
    app.driver->key("back");
    app.driver->key("back");
    ASSERT_TRUE(app.driver->untilScreen("Menu", 10));
    ASSERT_TRUE(app.driver->tap("btn_cotizador"));
    ASSERT_TRUE(app.driver->untilScreen("Cotizador", 10));
    EXPECT_EQ(drawsOver(180), 0) << "the quotation";
}

// Through a seller's walk, every frame that asks for no draw would draw exactly the frame drawn last.
TEST_F(IdleScreens, AFrameNotDrawnLooksLikeTheLastOneDrawn) {
    // Half the canvas in each direction, a quarter of the pixels, as this walk draws and compares
    // so many frames.
    Renderer renderer(320, 568);
    RedrawCheck redraw;
    Texture last;
    int drawn = 0, skipped = 0, differing = 0;
    app.driver->afterFrame = [&] {
        // Asked before drawing, so that the answer is about the state this draw is going to show.
        const bool needed = redraw.needed(*app.engine);
        renderer.draw(*app.engine);
        if (needed) {
            ++drawn;
            // Keeps a copy, because the next draw replaces the renderer's frame. Frames not needed
            // leave it alone, so small differences that build up over several of them still show.
            last = renderer.frame();
            return;
        }
        ++skipped;
        if (renderer.frame().rgba != last.rgba) ++differing;
    };
    ASSERT_TRUE(app.driver->tap("btn_tireselector"));
    ASSERT_TRUE(app.driver->untilScreen("TireSelector", 10));
    app.frames(5);
    ASSERT_TRUE(app.driver->tap("fil_medida"));
    app.frames(2);
    ASSERT_TRUE(app.driver->choose("DropDown_ancho_tire", "205")) << app.driver->lastError();
    ASSERT_TRUE(app.driver->choose("DropDown_serie_tire", "55"));
    ASSERT_TRUE(app.driver->choose("DropDown_rin_tire", "16"));
    ASSERT_TRUE(app.driver->tap("btn_buscar"));
    app.frames(120);
    ASSERT_TRUE(app.driver->scroll("Resultados", 300));
    ASSERT_TRUE(app.driver->tap("btn_medidacompatible"));
    app.frames(120);
    ASSERT_TRUE(app.driver->tap("btn_llanta"));
    app.frames(60);
    ASSERT_TRUE(app.driver->tap("toggle_llanta")) << app.driver->lastError(); // the turntable
    ASSERT_TRUE(app.driver->drag("toggle_llanta", {0, 0}, 2));
    app.frames(60);
    app.driver->key("back");
    app.driver->key("back");
    ASSERT_TRUE(app.driver->untilScreen("Menu", 10));
    app.frames(30);
    // The hook refers to locals of this test, while the app belongs to the fixture and outlives
    // them.
    app.driver->afterFrame = nullptr;
    EXPECT_GT(drawn, 30);
    // Without these lower bounds a walk that skipped no frame would also end with none differing.
    EXPECT_GT(skipped, 100);
    EXPECT_EQ(differing, 0) << "of " << skipped << " frames not drawn";
}
