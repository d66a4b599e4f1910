/*
 * Drives the back key through whole screens and checks where it leads: to another screen behind
 * the loading screen, to the exit question in the menu, or nowhere. The tests also cover what a
 * press or a screen change must clean up, namely popups, the detail panel flag and open lists.
 * Most start through a helper that installs a fresh catalogue store; the list test uses a sample
 * seller device instead.
 */
#include "catalogue/Globals.h"
#include "catalogue/LoadJSONS.h"
#include "catalogue/LoadingBarScript.h"
#include "platform/controls/Dropdown.h"
#include "platform/controls/Image.h"
#include "platform/renderer/Renderer.h"
#include "screens/ScreenHeader.h"
#include "screens/ScreenParts.h"
#include "shell/MensajeSalir.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

namespace {
constexpr const char* kQuestion = "¿Salir de la aplicación?.";

// The new store replaces whatever an earlier test left in the static instance, and has to be in
// place before the screen starts.
void openScreen(TestApp& app, const std::string& screen) {
    LoadJSONS::_instance = std::make_shared<LoadJSONS>();
    app.start(screen);
}

bool loadingShown() {
    return LoadingBarScript::_instance->bg_loading_screen->activeSelf();
}
} // namespace

// The open-panel flag holds the key back on 3-ImageTargets, FichaTecnica and TireSelector; on the
// other screens tried with it set, the key leaves at once.
TEST(BackKey, EachScreenGoesWhereItsRowSays) {
    struct Case {
        const char* screen;
        bool detailOpen;
        const char* opens; // empty: the press changes nothing (a detail panel is closed instead)
    };
    for (auto c : {Case{"3-ImageTargets", false, "RA"},
                   {"3-ImageTargets", true, ""},
                   {"Cotizador", false, "Menu"},
                   {"Cotizador", true, "Menu"},
                   {"FichaTecnica", false, "Menu"},
                   {"FichaTecnica", true, ""},
                   {"GuiasProductos", true, "Menu"},
                   {"RA", false, "Menu"},
                   {"RA", true, "Menu"},
                   {"TireSelector", false, "Menu"},
                   {"TireSelector", true, ""},
                   {"ToolBox", true, "Menu"}}) {
        TestApp app;
        openScreen(app, c.screen);
        const std::string label = std::string(c.screen) + (c.detailOpen ? " with a panel" : "");
        // Set after the screen has opened, since a screen change clears this flag.
        Globals::activedetail = c.detailOpen;
        app.driver->frames(3);
        EXPECT_FALSE(loadingShown()) << label; // no key, nothing happens
        app.driver->key("back");
        if (*c.opens == '\0') {
            EXPECT_FALSE(loadingShown()) << label;
            // Gives a delayed screen change time to happen, so that staying on the screen means
            // the press really opened nothing.
            app.driver->wait(2);
            EXPECT_EQ(app.engine->activeScreen(), c.screen) << label;
        } else {
            // The loading text names the target: for RA it reads "Cargando RA...". It is read
            // right after the press, before the wait lets the new screen replace the old one.
            EXPECT_EQ(app.driver->text("text_loading"), std::string("Cargando ") + c.opens + "...") << label;
            ASSERT_TRUE(app.driver->untilScreen(c.opens, 10)) << label;
        }
        EXPECT_TRUE(app.driver->popups().empty()) << label;
    }
}

TEST(BackKey, InTheMenuEachPressAsksAndOneCancelRemovesEveryPopup) {
    TestApp app;
    openScreen(app, "Menu");
    app.frames(1);
    // With the update panel open, its update button is reset by the close.
    ASSERT_TRUE(app.driver->tap("btn_menu"));
    ASSERT_TRUE(app.driver->tap("menu_actualizar"));
    // A reference to the live colour, so the check after the cancel sees what closing the popup
    // did to the button.
    auto& update = app.engine->find("btn_actualizar")->get<Image>()->color;
    update = {249, 164, 49, 255};
    // Presses are not merged: three of them stack three identical questions, which the single
    // cancel below has to remove together.
    for (int i = 0; i < 3; ++i)
        app.driver->key("back");
    EXPECT_EQ(app.driver->popups(), (std::vector<std::string>(3, kQuestion)));
    EXPECT_FALSE(loadingShown());
    ASSERT_TRUE(app.driver->tap("btn_cancelar"));
    EXPECT_TRUE(app.driver->popups().empty());
    EXPECT_EQ(update, Color::white());
    EXPECT_FALSE(app.engine->quitRequested());

    // A fresh press after the cancel must ask again, and only the exit button requests the quit.
    app.driver->key("back");
    ASSERT_TRUE(app.driver->tap("btn_salir"));
    EXPECT_TRUE(app.engine->quitRequested());
}

TEST(BackKey, DoesNothingOnTheStartScreenOrAScreenWithoutARow) {
    for (const char* screen : {"LoadJSON", "Otra"}) {
        TestApp app;
        // The app starts on a known screen first, because the engine must exist before a screen
        // can be registered with it.
        openScreen(app, "Menu");
        // Screens that carry the back key and an exit popup, but have no row of their own.
        app.engine->registerScreen(screen, [](SceneObject& root) {
            ScreenHeader::addBackKey(root);
            ScreenParts::place(root, "MensajeSalir", {0, 0}, {0, 0}).add<MensajeSalir>().mensaje =
                ScreenParts::warningPopup();
            ScreenParts::addScreenServices(root);
        });
        app.engine->changeScreen(screen);
        app.frames(2);
        app.driver->key("back");
        app.driver->wait(2);
        EXPECT_EQ(app.engine->activeScreen(), screen);
        EXPECT_FALSE(loadingShown()) << screen;
        EXPECT_TRUE(app.driver->popups().empty()) << screen;
    }
}

TEST(BackKey, AScreenChangeClearsTheDetailPanelFlag) {
    TestApp app;
    openScreen(app, "TireSelector");
    app.frames(1);
    // Raised by hand with no panel open, which isolates the flag's reset from the closing of a
    // panel.
    Globals::activedetail = true;
    ASSERT_TRUE(app.driver->tap("btn_regresar"));
    EXPECT_EQ(app.engine->activeScreen(), "Menu");
    // The check follows a frame of the new screen, not the change itself.
    app.frames(1);
    EXPECT_FALSE(Globals::activedetail);
    // So the first press in the next section leaves it.
    ASSERT_TRUE(app.driver->tap("btn_fichatecnica"));
    ASSERT_TRUE(app.driver->untilScreen("FichaTecnica", 10));
    app.frames(1);
    // With the flag still raised, this press would stay on FichaTecnica, as the table of screens
    // above shows.
    app.driver->key("back");
    EXPECT_TRUE(app.driver->untilScreen("Menu", 10));
}

TEST(BackKey, AnOpenListClosesAsTheScreenChangeBegins) {
    struct Case {
        const char* button; // opens the section from the menu
        const char* screen;
        const char* list;
    };
    for (auto c : {Case{"btn_tireselector", "TireSelector", "DropDown_ancho_tire"},
                   {"btn_cotizador", "Cotizador", "DropDown_ancho_cotizador"}}) {
        TestApp app;
        ASSERT_TRUE(app.sampleSellerDevice());
        app.start();
        ASSERT_TRUE(app.driver->untilScreen("Menu", 10));
        ASSERT_TRUE(app.driver->tap(c.button));
        ASSERT_TRUE(app.driver->untilScreen(c.screen, 10));
        app.frames(2);
        // On this screen the size filter is tapped first, before its width list is used.
        if (std::string(c.screen) == "TireSelector") {
            ASSERT_TRUE(app.driver->tap("fil_medida"));
        }
        ASSERT_TRUE(app.driver->tap(c.list)) << c.list;
        const Dropdown& list = *app.engine->find(c.list)->get<Dropdown>();
        ASSERT_TRUE(list.expanded) << c.list;
        // The centre of the option at index 1, worked out while the list is open. The same point
        // is probed again after the key to see what lies on top there.
        const Vec2 option = Renderer::optionRect(*app.engine->find(c.list), list, 1).centre();
        ASSERT_EQ(app.driver->at(option), c.list) << "the open list takes the press";

        // Both checks come before the wait for the menu, while the old screen and the list
        // referred to above still exist. At that point the list must be closed and the loading
        // screen must take the press.
        app.driver->key("back");
        EXPECT_FALSE(list.expanded) << c.screen;
        EXPECT_EQ(app.driver->at(option), "LoadingScreen") << c.screen;
        EXPECT_TRUE(app.driver->untilScreen("Menu", 10)) << c.screen;
    }
}
