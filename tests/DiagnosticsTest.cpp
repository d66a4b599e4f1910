/*
 * Starts screens through TestApp and checks what the location read-out shows and when the screen
 * size is logged. RODAVIA_LOCATION decides what the location service reports, so it is set or
 * cleared before a screen starts. The read-out sits in a static instance that is kept across
 * screens, and the expected texts are compared letter for letter, spelling included.
 */
#include "catalogue/LoadJSONS.h"
#include "platform/controls/Label.h"
#include "platform/core/Log.h"
#include "platform/device/DeviceScreen.h"
#include "platform/device/LocationService.h"
#include "screens/ScreenParts.h"
#include "shell/TestLocationService.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>

namespace {
// A screen with only a location read-out.
void readoutScreen(SceneObject& root) {
    auto& label = ScreenParts::text(root, "txt_ubicacion", "", {0, 0}, {600, 60}, 14);
    label.obj().add<TestLocationService>().resultado = &label;
}

class Location : public ::testing::Test {
protected:
    // The static instance could otherwise still refer to the read-out of the test before.
    void SetUp() override { TestLocationService::_instance = nullptr; }

    void start(const char* setting) {
        // A null setting removes the variable, so a value left by an earlier test or by the shell
        // cannot switch the service on.
        if (setting)
            setenv("RODAVIA_LOCATION", setting, 1);
        else
            unsetenv("RODAVIA_LOCATION");
        app.engine->registerScreen("Lectura", readoutScreen);
        app.start("Lectura");
    }
    std::string shown() { return app.driver->text("txt_ubicacion"); }

    TestApp app;
};
} // namespace

TEST_F(Location, WithoutTheServiceEnabledSaysSoAndNeverStartsIt) {
    start(nullptr);
    EXPECT_EQ(shown(), "user has not enabled GPS");
    EXPECT_EQ(LocationService::starts(), 0);
}

TEST_F(Location, AFixedPositionIsShownAndKept) {
    start("-12.0464,-77.0428");
    EXPECT_EQ(shown(), "Latitude: -12.0464\n Longitude: -77.0428");
    EXPECT_FLOAT_EQ(TestLocationService::instance()->latitude, -12.0464f);
    EXPECT_FLOAT_EQ(TestLocationService::instance()->longitude, -77.0428f);
    EXPECT_EQ(LocationService::starts(), 1);
}

TEST_F(Location, AServiceThatFailsOrNeverGetsReadySaysWhy) {
    start("en ninguna parte");
    EXPECT_EQ(shown(), "Unabled to determin device location");
}

TEST_F(Location, AServiceStillInitialisingAfterTwentySecondsTimesOut) {
    start("initializing");
    // 19.5 seconds is still inside the limit and 20.5 is past it, so the two waits bracket the
    // twenty seconds.
    app.driver->wait(19.5);
    EXPECT_EQ(shown(), "");
    app.driver->wait(1);
    EXPECT_EQ(shown(), "Time out");
}

TEST_F(Location, TheReadOutSurvivesScreenChangesAndStaysOne) {
    start("1.5,2");
    auto* first = TestLocationService::instance();
    for (int i = 0; i < 2; ++i) {
        // Opening the same screen again runs readoutScreen again, which adds a second
        // TestLocationService; the first one has to win both times.
        app.engine->changeScreen("Lectura");
        app.frames(2);
    }
    EXPECT_EQ(TestLocationService::instance(), first);
    EXPECT_EQ(app.engine->keptRoot().childCount(), 1);
    EXPECT_EQ(app.engine->findAllWithTag("").size(), 1u); // one object on the screen: the kept read-out
    EXPECT_EQ(LocationService::starts(), 1);
    EXPECT_EQ(shown(), "Latitude: 1.5\n Longitude: 2");
}

TEST(ScreenDevice, LogsOnlyTheOneScreenSize) {
    struct Case {
        DeviceScreen::Size size;
        bool logs;
    };
    // The second size differs only in width and the third has the sides swapped, so both sides
    // must match in this order.
    for (auto [size, logs] : {Case{{1125, 2436}, true}, {{1080, 2436}, false}, {{2436, 1125}, false}}) {
        DeviceScreen::setSize(size);
        TestApp app;
        LoadJSONS::_instance = std::make_shared<LoadJSONS>();
        Log::Capture log;
        app.start("Menu");
        EXPECT_EQ(log.contains("iPhoneX"), logs) << size.width << "x" << size.height;
    }
    // The size is static and would otherwise carry over into later tests.
    DeviceScreen::setSize({});
}

// The read-out is kept across screens but not drawn over them; each screen's side menu shows it.
TEST_F(Location, TheSideMenuOfEveryScreenShowsTheReadOut) {
    setenv("RODAVIA_LOCATION", "-12.0464,-77.0428", 1);
    ASSERT_TRUE(app.sampleSellerDevice());
    app.start();
    ASSERT_TRUE(app.driver->untilScreen("Menu", 10));
    app.frames(2);
    EXPECT_FALSE(app.engine->find("txt_ubicacion")->get<Label>()->enabled);
    // The first tap on the menu button happens on Menu and the second on TireSelector, so the side
    // menus of two different screens are read.
    for (auto [section, next] :
         {std::pair{"menu_tireselector", "TireSelector"}, {"menu_toolbox", "ToolBox"}}) {
        ASSERT_TRUE(app.driver->tap("btn_menu"));
        app.frames(1);
        EXPECT_EQ(app.driver->text("txt_ubicacion_menu"), "Latitude: -12.0464\n Longitude: -77.0428");
        ASSERT_TRUE(app.driver->tap(section));
        ASSERT_TRUE(app.driver->untilScreen(next, 10));
        app.frames(2);
    }
}
