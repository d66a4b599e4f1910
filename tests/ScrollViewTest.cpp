#include "platform/controls/ScrollView.h"
#include "platform/engine/Engine.h"
#include "screens/ScreenParts.h"

#include <gtest/gtest.h>

using ScreenParts::place;

// A content height computed for the rows it holds may fall short of its lowest control; the
// scroll still reaches that control, and never scrolls past the content when the controls fit.
TEST(ScrollViewReach, TheLowestShownControlCanBeScrolledFullyIntoView) {
    Engine engine{Engine::Clock::Virtual};
    engine.registerScreen("Prueba", [](SceneObject&) {});
    engine.openFirstScreen("Prueba");
    engine.step();
    SceneObject& view = place(engine.root(), "scroll", {0, 0}, {400, 300});
    auto& scroll = view.add<ScrollView>();
    SceneObject& content = place(view, "content", {0, 0}, {400, 500});
    content.anchor = content.pivot = {0.5f, 1};
    scroll.content = &content;
    SceneObject& last = place(content, "last", {0, -650}, {300, 60});
    last.anchor = {0.5f, 1};

    scroll.scrollBy(0, 10000);
    const Rect v = view.worldRect(), r = last.worldRect();
    EXPECT_GE(r.y, v.y);
    EXPECT_LE(r.y + r.height, v.y + v.height);
    EXPECT_FLOAT_EQ(r.y - v.y, ScrollView::kEndMargin);

    // Hidden or fitting controls leave the range at the content's own height.
    last.setActive(false);
    scroll.scrollBy(0, 10000);
    EXPECT_FLOAT_EQ(content.position.y, 500 - 300);
}
