/*
 * Checks the menu screen and the header that other screens share: which buttons a seller gets, how
 * the side menu, the quotation pop-up and the update panel open and close, where the buttons lead
 * and what logging out removes. Layout and header tests fill LoadJSONS::_instance through seller()
 * and then open a screen directly, so no login or server is involved. The logout test writes the
 * files of a finished sync instead, and the last scenario logs in for real against a server with a
 * reduced root. In every case the store or the files must be ready before the app starts.
 */
#include "shell/Menu.h"
#include "catalogue/CatalogueDatasets.h"
#include "catalogue/LoadJSONS.h"
#include "catalogue/LoadingBarScript.h"
#include "catalogue/SaveLoad.h"
#include "platform/controls/Image.h"
#include "platform/core/Files.h"
#include "platform/core/Serializer.h"
#include "platform/pictures/Artwork.h"
#include "support/ContentServer.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace {
// A store for a seller of `pais` with the quoting flag, as the start screen leaves it.
void seller(const std::string& pais, const std::string& quoting) {
    // A new store replaces the shared one, so nothing from an earlier test carries over. Call it
    // before app.start(), because the header takes the name, the flag and the button layout from
    // it.
    LoadJSONS::_instance = std::make_shared<LoadJSONS>();
    LoadJSONS::_instance->pais = pais;
    LoadJSONS::_instance->quoting = quoting;
    LoadJSONS::_instance->nombre_vendedor = "Ana Quispe";
    LoadJSONS::_instance->email_vendedor = "ana@example.org";
}

// A device that finished a first sync: the login flag, the seller, a cart and a catalogue.
void loggedInDevice(TestApp& app) {
    // Write these files before app.start(): with the flag and the seller in place the start screen
    // moves on to the menu without a server. Each file is written with the type it is read as,
    // here a bool, then a string, then a list of strings.
    ASSERT_TRUE(Serializer::write(app.file("/userLogin.gd"), true));
    ASSERT_TRUE(
        Serializer::write(app.file("/userDatos.gd"), std::string("peru;Ana Quispe;1;ana@example.org")));
    ASSERT_TRUE(
        Serializer::write(app.file("/listaCompras.gd"), std::vector<std::string>{"7_205_55_16_91V__x_1"}));
    // Runs over the app's own dataset table, so a dataset added there gets its file here too. An
    // empty JSON list is enough for a catalogue without products.
    for (const auto& dataset : catalogueDatasets())
        ASSERT_TRUE(Files::writeText(app.file(dataset.file()), "[]"));
    ASSERT_TRUE(
        Files::writeText(app.file("/archivosJSON.json"),
                         R"({"files":[],"images":[],"folders":[],"ico_general":[],"technologies":[]})"));
}

// The sample server's country list, sellers and catalogue, with a manifest that lists no content
// files, so a login syncs in a few frames.
std::filesystem::path catalogueOnlyRoot(const std::string& folder) {
    namespace fs = std::filesystem;
    const fs::path root = fs::path(folder) / "root";
    // The folder must exist before the country list is copied into it, as copy_file does not
    // create parent folders. The datasets folder needs no such step, because the recursive copy
    // makes it.
    fs::create_directories(root / "downloads");
    fs::copy(fs::path(RODAVIA_SERVER_ROOT) / "datasets", root / "datasets", fs::copy_options::recursive);
    fs::copy_file(fs::path(RODAVIA_SERVER_ROOT) / "downloads/Countries.json",
                  root / "downloads/Countries.json");
    fs::copy_file(fs::path(RODAVIA_SERVER_ROOT) / "users.txt", root / "users.txt");
    EXPECT_TRUE(
        Files::writeText((root / "appfiles.json").string(),
                         R"({"files":[],"images":[],"folders":[],"ico_general":[],"technologies":[]})"));
    return root;
}

// The reference belongs to the screen that is loaded now, so fetch it again after a change of
// screen.
Menu& header(TestApp& app) {
    return *app.engine->findComponent<Menu>();
}
// Must also find hidden objects, since the layout tests ask hidden buttons for activeSelf(). The
// name has to exist in the loaded screen; the result is used without a null check.
SceneObject& object(TestApp& app, const char* name) {
    return *app.engine->root().findDescendant(name);
}
// Asks whether the object is really visible, parents included. The layout tests use activeSelf()
// instead: a link is switched on for the seller even while the side menu around it is closed.
bool shown(TestApp& app, const char* name) {
    return object(app, name).activeInHierarchy();
}
// An image without a picture gives an empty name instead of a null access.
std::string spriteName(const SceneObject& o) {
    const auto& sprite = o.get<Image>()->sprite;
    return sprite ? sprite->name : "";
}
Vec2 at(TestApp& app, const char* name) {
    return {object(app, name).position.x, object(app, name).position.y};
}
// Throws if the value holds another type, so an event parameter sent as a number fails the test
// rather than being converted.
std::string text(const AnalyticsValue& v) {
    return std::get<std::string>(v);
}
} // namespace

TEST(MenuLayout, GridAndSideMenuFollowQuotingAndCountry) {
    const Vec2 quotationPlace{-115, -310};
    struct Case {
        const char* pais;
        const char* quoting;
        std::vector<const char*> hidden; // of the grid
        Vec2 veltar;                     // of the grid, where shown
        std::vector<const char*> hiddenLinks;
        Vec2 linkVeltar, linkActualizar; // relative to the side menu's quotation link
    };
    // Quoting rights decide on the quotation button, the country on the VeltAR one. For "peru"
    // with "0" the VeltAR button moves into the free quotation place at (-115, -310). In the side
    // menu each missing link lifts the ones below by 100: the update link sits at -200 with both
    // links, at -100 with one, and at 0 with neither. An empty position belongs to a button that
    // is hidden and is not compared.
    const std::vector<Case> cases{
        {"peru", "1", {}, {105, -440}, {}, {0, -100}, {0, -200}},
        {"peru", "0", {"btn_cotizador"}, quotationPlace, {"menu_cotizador"}, {0, 0}, {0, -100}},
        {"mexico", "1", {"btn_realidadaumentada"}, {}, {"menu_realidadaumentada"}, {}, {0, -100}},
        {"mexico",
         "0",
         {"btn_cotizador", "btn_realidadaumentada"},
         {},
         {"menu_cotizador", "menu_realidadaumentada"},
         {},
         {0, 0}},
    };
    const std::vector<const char*> grid{"btn_tireselector", "btn_guiasdeproductos", "btn_toolbox",
                                        "btn_fichatecnica", "btn_cotizador",        "btn_realidadaumentada"};
    for (const auto& c : cases) {
        TestApp app;
        seller(c.pais, c.quoting);
        app.start("Menu");
        const std::string label = std::string(c.pais) + "/" + c.quoting;
        size_t visible = 0;
        for (const char* name : grid) {
            // The string_view makes std::find compare the text of the names; two plain char
            // pointers would be compared by address.
            const bool hidden =
                std::find(c.hidden.begin(), c.hidden.end(), std::string_view(name)) != c.hidden.end();
            EXPECT_EQ(object(app, name).activeSelf(), !hidden) << label << " " << name;
            visible += hidden ? 0 : 1;
        }
        // Also guards the table itself: a misspelt name in the hidden list would match no button
        // and leave the count one too high. With both buttons hidden it is 6 - 2 = 4.
        EXPECT_EQ(visible, 6 - c.hidden.size());
        EXPECT_EQ(at(app, "btn_tireselector"), (Vec2{-115, 210})) << label;
        EXPECT_EQ(at(app, "btn_fichatecnica"), (Vec2{105, -180})) << label;
        EXPECT_EQ(at(app, "btn_cotizador"), quotationPlace) << label;
        // A hidden button may stand anywhere, so its position is checked just when it is switched
        // on.
        if (object(app, "btn_realidadaumentada").activeSelf()) {
            EXPECT_EQ(at(app, "btn_realidadaumentada"), c.veltar) << label;
        }

        // The quotation link is the origin even when it is hidden, because it keeps its own
        // position. An offset of (0, 0) therefore means that another link has taken its place.
        const Vec2 quotationLink = at(app, "menu_cotizador");
        auto relative = [&](const char* name) {
            return Vec2{at(app, name).x - quotationLink.x, at(app, name).y - quotationLink.y};
        };
        for (const char* name : {"menu_cotizador", "menu_realidadaumentada"}) {
            const bool hidden = std::find(c.hiddenLinks.begin(), c.hiddenLinks.end(),
                                          std::string_view(name)) != c.hiddenLinks.end();
            EXPECT_EQ(object(app, name).activeSelf(), !hidden) << label << " " << name;
        }
        if (object(app, "menu_realidadaumentada").activeSelf()) {
            EXPECT_EQ(relative("menu_realidadaumentada"), c.linkVeltar) << label;
        }
        EXPECT_EQ(relative("menu_actualizar"), c.linkActualizar) << label;
        // Without quoting rights the header offers no quotation pop-up.
        EXPECT_EQ(object(app, "btn_popup_cotizador").activeSelf(), std::string(c.quoting) == "1") << label;
    }
}

TEST(MenuLayout, HeaderShowsTheSellerAndTheFlagOfTheCountry) {
    TestApp app;
    seller("chile", "1");
    app.start("Menu");
    EXPECT_EQ(app.driver->text("txt_nombre"), "Ana Quispe");
    EXPECT_EQ(spriteName(object(app, "img_bandera")), "flag_chile");

    struct Case {
        const char* pais;
        const char* flag; // empty: the flag stays as it was
    };
    Menu& menu = header(app);
    auto& flag = *object(app, "img_bandera").get<Image>();
    // The names are matched exactly: "Chile" with a capital finds no flag, while "mexico",
    // "méxico" and "mejico" share one. An unknown or empty country is not an error and leaves the
    // picture alone.
    for (auto [pais, flagName] : {Case{"ecuador", "flag_ecuador"},
                                  {"bolivia", "flag_bolivia"},
                                  {"peru", "flag_peru"},
                                  {"venezuela", "flag_venezuela"},
                                  {"colombia", "flag_colombia"},
                                  {"chile", "flag_chile"},
                                  {"mexico", "flag_mexico"},
                                  {"méxico", "flag_mexico"},
                                  {"mejico", "flag_mexico"},
                                  {"Chile", ""},
                                  {"argentina", ""},
                                  {"", ""}}) {
        // Puts a picture that is no flag in place before each call. Without it an unknown country
        // would show the flag of the previous row, and "left alone" could not be told from "set
        // again".
        flag.sprite = Artwork::get("icon_close");
        menu.flagCountry(pais);
        // An empty expected name has '\0' as its first character, which selects the marker
        // picture.
        EXPECT_EQ(spriteName(object(app, "img_bandera")), *flagName ? flagName : "icon_close") << pais;
    }
}

TEST(MenuHeader, SideMenuPopupAndUpdatePanelFollowEachOther) {
    TestApp app;
    seller("peru", "1");
    app.start("Menu");
    Menu& menu = header(app);
    // A tap on the dimmed backdrop beside the open side menu or pop-up closes them.
    const auto closeByBackdrop = [&] {
        // Taps 6 units inside the right edge at half height, a spot that neither the open side
        // menu nor the pop-up covers. The middle of the backdrop could hit one of them instead.
        const Rect backdrop = app.engine->find("btn_cerrar_menu")->worldRect();
        app.driver->tapAt({backdrop.x + backdrop.width - 6, backdrop.centre().y});
    };
    auto state = [&] {
        // Pairs each flag with the object it stands for: side menu flag and panel, pop-up flag and
        // panel, then the backdrop. The flag and its panel must agree, and the backdrop is on
        // while either panel is open.
        return std::vector<bool>{menu.menuactivo, shown(app, "MenuLateral"), menu.cotizadorpopupactivo,
                                 shown(app, "CotizadorPopup"), shown(app, "btn_cerrar_menu")};
    };
    using S = std::vector<bool>;
    EXPECT_EQ(state(), (S{false, false, false, false, false}));
    EXPECT_EQ(spriteName(object(app, "btn_menu")), "icon_menu");

    ASSERT_TRUE(app.driver->tap("btn_menu")); // open the side menu
    EXPECT_EQ(state(), (S{true, true, false, false, true}));
    EXPECT_EQ(spriteName(object(app, "btn_menu")), "icon_close");
    EXPECT_EQ(menu.picmenu->width, 42);
    ASSERT_TRUE(app.driver->tap("btn_menu")); // and close it through its icon
    EXPECT_EQ(state(), (S{false, false, false, false, false}));
    EXPECT_EQ(spriteName(object(app, "btn_menu")), "icon_menu");

    ASSERT_TRUE(app.driver->tap("btn_popup_cotizador"));
    // The pop-up state is read one frame after the tap, whereas the side menu above is checked
    // with no frame in between.
    app.frames(1);
    EXPECT_EQ(state(), (S{false, false, true, true, true}));
    // Covers the switch from one panel to the other: the backdrop stays on throughout, as one of
    // the two is still open.
    ASSERT_TRUE(app.driver->tap("btn_menu")); // opening the side menu closes the pop-up
    EXPECT_EQ(state(), (S{true, true, false, false, true}));
    EXPECT_EQ(spriteName(object(app, "btn_menu")), "icon_close");

    ASSERT_TRUE(app.driver->tap("btn_popup_cotizador")); // the side menu closes a frame later
    EXPECT_TRUE(menu.menuactivo);
    app.frames(1);
    EXPECT_EQ(state(), (S{false, false, true, true, true}));
    EXPECT_EQ(spriteName(object(app, "btn_menu")), "icon_menu");
    closeByBackdrop();
    EXPECT_EQ(state(), (S{false, false, false, false, false}));

    ASSERT_TRUE(app.driver->tap("btn_menu"));
    closeByBackdrop();
    EXPECT_EQ(state(), (S{false, false, false, false, false}));

    ASSERT_TRUE(app.driver->tap("btn_menu"));
    // The link lies inside the side menu, so the menu has to be open for the tap to reach it.
    ASSERT_TRUE(app.driver->tap("menu_actualizar"));
    EXPECT_TRUE(shown(app, "PanelActualizar"));
    EXPECT_TRUE(menu.actualizaractivo);
    EXPECT_TRUE(menu.menuactivo); // an independent toggle
    ASSERT_TRUE(app.driver->tap("btn_cerrar_actualizar"));
    EXPECT_FALSE(shown(app, "PanelActualizar"));
    EXPECT_FALSE(menu.actualizaractivo);
}

TEST(MenuHeader, InTheQuotationScreenThePopupButtonOnlyClosesTheSideMenu) {
    TestApp app;
    seller("peru", "1");
    app.start("Cotizador");
    Menu& menu = header(app);
    // With nothing open the button has no effect here, and the extra frame makes sure that no
    // pop-up appears late.
    ASSERT_TRUE(app.driver->tap("btn_popup_cotizador"));
    app.frames(1);
    EXPECT_FALSE(menu.cotizadorpopupactivo);
    EXPECT_FALSE(shown(app, "CotizadorPopup"));
    ASSERT_TRUE(app.driver->tap("btn_menu"));
    ASSERT_TRUE(app.driver->tap("btn_popup_cotizador"));
    // No frame runs after the tap, so in this screen the side menu closes at once and not a frame
    // later as in the menu screen.
    EXPECT_FALSE(menu.menuactivo);
    EXPECT_FALSE(shown(app, "MenuLateral"));
    EXPECT_FALSE(shown(app, "CotizadorPopup"));
    EXPECT_TRUE(shown(app, "btn_cerrar_menu")); // stays as it was
    EXPECT_EQ(spriteName(object(app, "btn_menu")), "icon_menu");
}

TEST(MenuSections, EachButtonSendsItsEventAndOpensItsScreen) {
    struct Case {
        const char* button;
        const char* pressed; // empty: a side-menu link, which changes no picture
        const char* event;
        const char* screen;
    };
    // The event and the screen do not always share a name: "Toolbox" opens "ToolBox" and "VeltAR"
    // opens "RA". A tile and the side-menu link for the same section must send the same event.
    for (auto c : {Case{"btn_tireselector", "menu_tireselector_red", "TireSelector", "TireSelector"},
                   {"btn_guiasdeproductos", "menu_guides_red", "GuiasProductos", "GuiasProductos"},
                   {"btn_toolbox", "menu_toolbox_red", "Toolbox", "ToolBox"},
                   {"btn_fichatecnica", "menu_technicalsheet_red", "FichaTecnica", "FichaTecnica"},
                   {"btn_cotizador", "menu_quotation_red", "Cotizador", "Cotizador"},
                   {"btn_realidadaumentada", "menu_ar_red", "VeltAR", "RA"},
                   {"menu_toolbox", "", "Toolbox", "ToolBox"},
                   {"menu_realidadaumentada", "", "VeltAR", "RA"}}) {
        TestApp app;
        // Needs a seller who has every section: quoting "1" keeps the quotation button, and a
        // country other than Mexico keeps the VeltAR one.
        seller("colombia", "1");
        app.start("Menu");
        const bool link = *c.pressed == '\0';
        // A side-menu link cannot be tapped until the menu is open.
        if (link) {
            ASSERT_TRUE(app.driver->tap("btn_menu"));
        }
        ASSERT_TRUE(app.driver->tap(c.button)) << c.button;
        for (const char* tile : {"btn_toolbox", "btn_realidadaumentada"}) {
            // Skips the tile that was pressed, which now has its red picture. After a link both
            // tiles are checked, since a link must not change any tile.
            if (link || std::string_view(tile) != c.button) {
                EXPECT_NE(spriteName(object(app, tile)).find("_blue"), std::string::npos) << c.button;
            }
        }
        if (!link) {
            EXPECT_EQ(spriteName(object(app, c.button)), c.pressed);
            EXPECT_EQ(object(app, c.button).get<Image>()->sprite->width, 320); // the whole picture
        } else {
            EXPECT_EQ(object(app, c.button).get<Image>()->color, Menu::kAccent);
        }
        const auto events = app.analytics();
        // Both size checks stop the test before the indexing below could run past the end. The
        // event is already there right after the tap, before the new screen loads, and its
        // parameters come in a fixed order.
        ASSERT_EQ(events.size(), 1u) << c.button;
        EXPECT_EQ(events[0].name, c.event);
        ASSERT_EQ(events[0].params.size(), 3u);
        EXPECT_EQ(events[0].params[0].first, "country");
        EXPECT_EQ(text(events[0].params[0].second), "colombia");
        EXPECT_EQ(events[0].params[1].first, "name");
        EXPECT_EQ(text(events[0].params[1].second), "Ana Quispe");
        EXPECT_EQ(events[0].params[2].first, "email");
        EXPECT_EQ(text(events[0].params[2].second), "ana@example.org");
        // Behind the loading screen, after its one-second wait.
        EXPECT_EQ(app.driver->text("text_loading"), std::string("Cargando ") + c.screen + "...");
        // At 0.9 seconds the one-second wait is not over, so the menu must still be the active
        // screen; the switch is then awaited separately.
        app.driver->wait(0.9);
        EXPECT_EQ(app.engine->activeScreen(), "Menu");
        ASSERT_TRUE(app.driver->untilScreen(c.screen, 10)) << c.button;
    }
}

TEST(MenuHeader, QuotationAndBackToMenuButtonsOpenTheirScreens) {
    TestApp app;
    seller("peru", "1");
    // Starts outside the quotation screen, because there the pop-up button would not open the
    // pop-up.
    app.start("ToolBox");
    ASSERT_TRUE(app.driver->tap("btn_popup_cotizador"));
    app.frames(1);
    ASSERT_TRUE(app.driver->tap("btn_ver_cotizador"));
    EXPECT_EQ(app.driver->text("text_loading"), "Cargando Cotizador...");
    ASSERT_TRUE(app.driver->untilScreen("Cotizador", 10));
    // Reaching the quotation screen through the pop-up sends no event, unlike the tile in the
    // menu.
    EXPECT_TRUE(app.analytics().empty());
    ASSERT_TRUE(app.driver->tap("btn_regresar")); // at once, without the loading screen
    EXPECT_EQ(app.engine->activeScreen(), "Menu");
    ASSERT_TRUE(app.driver->tap("btn_menu"));
    ASSERT_TRUE(app.driver->tap("menu_inicio"));
    EXPECT_EQ(app.engine->activeScreen(), "Menu");
}

TEST(Logout, ReturnsToTheStartScreenWithTheStorageFolderGone) {
    TestApp app;
    loggedInDevice(app);
    app.start();
    ASSERT_TRUE(app.driver->untilScreen("Menu", 10));
    app.frames(1);
    EXPECT_EQ(app.driver->text("txt_nombre"), "Ana Quispe");
    ASSERT_TRUE(app.driver->tap("btn_menu"));
    ASSERT_TRUE(app.driver->tap("btn_cerrarsesion"));
    EXPECT_EQ(app.engine->activeScreen(), "LoadJSON"); // at once
    // Checked without running a frame, so the folder must be gone by the time the tap returns. The
    // two checks below cover the copies held in memory, which would otherwise pass on to the next
    // seller.
    EXPECT_FALSE(Files::exists(app.storage));
    EXPECT_TRUE(SaveLoad::listaCompras.empty());
    EXPECT_FALSE(SaveLoad::boolUserLogin);
    app.frames(2);
    // The new start screen has the defaults and asks for the country list again.
    EXPECT_EQ(LoadJSONS::_instance->pais, "ecuador");
    EXPECT_EQ(LoadJSONS::_instance->nombre_vendedor, "Licitacion_Example");
    EXPECT_FALSE(Files::exists(app.file("/userLogin.gd")));
    EXPECT_FALSE(Files::exists(app.file("/appdatabook.json")));
    // No server is set up in this test, so the failed download is the sign that the country list
    // was asked for.
    EXPECT_TRUE(app.driver->untilPopup("No hay conexión o hubo un error para descargar el contenido!", 10));
}

TEST(MenuScenario, LogInOpenEverySectionComeBackWithTheBackKeyAndLogOut) {
    TestApp app;
    ContentServer server(catalogueOnlyRoot(app.folder));
    ASSERT_TRUE(server.running());
    const auto ca = ContentServer::trustTestCa();
    setenv("RODAVIA_SERVER", server.url().c_str(), 1);
    app.start();
    // One driver command per line, run in order. Each tap that changes the screen is followed by
    // an until-screen, so the next command does not act on the screen being left.
    std::string script =
        "until-option DropDown_paises Perú 20\nchoose DropDown_paises Perú\n"
        "type InputField_email ana.quispe@example.org\ntype InputField_password Quispe.2024\n"
        "tap btn_logear\nuntil-screen Menu 30\nframes 1\ntext txt_nombre\n";
    // Each section is opened by its tile and left by the back key, which must lead to the menu
    // from all six.
    for (auto [button, screen] :
         std::vector<std::pair<const char*, const char*>>{{"btn_tireselector", "TireSelector"},
                                                          {"btn_guiasdeproductos", "GuiasProductos"},
                                                          {"btn_toolbox", "ToolBox"},
                                                          {"btn_fichatecnica", "FichaTecnica"},
                                                          {"btn_cotizador", "Cotizador"},
                                                          {"btn_realidadaumentada", "RA"}})
        script += std::string("tap ") + button + "\nuntil-screen " + screen +
                  " 10\nkey back\nuntil-screen Menu 10\n";
    // Into the camera screen and back through "RA", by the back key and by the return button.
    script +=
        "tap btn_realidadaumentada\nuntil-screen RA 10\ntap btn_camara\nuntil-screen 3-ImageTargets 10\n"
        "key back\nuntil-screen RA 10\ntap btn_camara\nuntil-screen 3-ImageTargets 10\n"
        "tap btn_regresar_ra\nuntil-screen RA 10\nkey back\nuntil-screen Menu 10\n";
    // The last command prints the name of the active screen, which is checked below.
    script += "tap btn_menu\ntap btn_cerrarsesion\nscreen\n";
    std::istringstream in(script);
    std::ostringstream out;
    // Zero means that the script ran through; on failure the output shows how far it got.
    EXPECT_EQ(app.driver->run(in, out), 0) << out.str();
    // The name is the answer to the text command, printed on its own line after the "ok" of the
    // command before it.
    EXPECT_NE(out.str().find("ok\nAna Quispe\n"), std::string::npos) << out.str();
    // Takes all that follows the last "ok" line, skipping its three characters. It has to be
    // exactly the answer of the final screen command, so nothing else may be printed after the
    // logout.
    EXPECT_EQ(out.str().substr(out.str().rfind("ok\n") + 3), "LoadJSON\n");
    EXPECT_FALSE(Files::exists(app.file("/userLogin.gd")));
    EXPECT_FALSE(Files::exists(app.file("/appdatabook.json")));

    std::vector<std::string> names;
    for (const auto& event : app.analytics())
        names.push_back(event.name);
    // "VeltAR" comes twice because its tile is tapped once in the loop and once more on the way to
    // the camera. Going back, opening the camera and logging out add no event.
    EXPECT_EQ(names, (std::vector<std::string>{"loginUser", "TireSelector", "GuiasProductos", "Toolbox",
                                               "FichaTecnica", "Cotizador", "VeltAR", "VeltAR"}));
}
