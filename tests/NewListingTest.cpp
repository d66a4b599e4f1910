#include "platform/drivers/ScriptDriver.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {
// A device that finished a first sync with the sample catalogue for a seller in Peru, on the menu.
class NewListing : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(app.sampleSellerDevice("peru;Ana Quispe;1;ana@example.org"));
        app.start();
        ASSERT_TRUE(app.driver->untilScreen("Menu", 10));
    }

    ScriptDriver& driver() { return *app.driver; }

    // Scrolls the result grid to its end, checks that it moved, then runs `listing` and expects
    // the new cards to begin at the top of the grid, the first one whole in view.
    void startsAtTheTop(const char* what, const std::function<void()>& listing) {
        ASSERT_TRUE(driver().scroll("Resultados", 5000));
        const auto grid = driver().placement("Resultados");
        ASSERT_TRUE(grid);
        ASSERT_GT(contentTop(), top(grid->rect) + 100) << what << ": the grid scrolls";
        listing();
        EXPECT_EQ(contentTop(), top(grid->rect)) << what;
        const auto first = driver().placement("Llantas>>#1");
        ASSERT_TRUE(first) << what << ": no cards";
        EXPECT_EQ(first->shown.height, first->rect.height) << what << ": the first card is cut";
    }

    static float top(const Rect& r) { return r.y + r.height; }
    float contentTop() { return top(driver().placement("Contenido_llantas")->rect); }

    TestApp app;
};
} // namespace

TEST_F(NewListing, TyreSelectorSearchAndTabsStartAtTheTop) {
    ASSERT_TRUE(driver().tap("btn_tireselector"));
    ASSERT_TRUE(driver().untilScreen("TireSelector", 10));
    app.frames(5);
    ASSERT_TRUE(driver().tap("fil_medida"));
    app.frames(2);
    ASSERT_TRUE(driver().choose("DropDown_ancho_tire", "205"));
    ASSERT_TRUE(driver().choose("DropDown_serie_tire", "55"));
    ASSERT_TRUE(driver().choose("DropDown_rin_tire", "16"));
    ASSERT_TRUE(driver().tap("btn_buscar"));
    app.frames(120);
    ASSERT_TRUE(driver().tap("btn_medidacompatible"));
    app.frames(200);

    startsAtTheTop("a new search", [&] {
        ASSERT_TRUE(driver().tap("btn_mostrarfiltros"));
        ASSERT_TRUE(driver().tap("btn_buscar"));
        app.frames(120);
    });
    ASSERT_TRUE(driver().tap("btn_medidacompatible"));
    app.frames(200);
    startsAtTheTop("a size tab", [&] {
        ASSERT_TRUE(driver().tap("btn_medidaplus1"));
        app.frames(200);
    });
}

TEST_F(NewListing, TechnicalSheetSearchStartsAtTheTop) {
    ASSERT_TRUE(driver().tap("btn_fichatecnica"));
    ASSERT_TRUE(driver().untilScreen("FichaTecnica", 10));
    app.frames(60);
    startsAtTheTop("a new search", [&] {
        ASSERT_TRUE(driver().tap("btn_mostrarfiltros")) << driver().lastError();
        ASSERT_TRUE(driver().tap("btn_buscar")) << driver().lastError();
        app.frames(60);
    });
}
