/*
 * Runs the app through TestApp and checks the start screen, logout, saved files, the loading bar
 * and popups. Most tests first put files in the app's storage, then call start, which reads them
 * into LoadJSONS and SaveLoad; after that they advance frames or tap buttons and look at the
 * state. That state is largely static (SaveLoad, Globals and the _instance pointers), so files and
 * flags must be in place before start, and _instance must be fetched again after a screen change.
 * No country list server answers in these tests, so requests end in the no-connection popup.
 */
#include "catalogue/CatalogueDatasets.h"
#include "catalogue/DestruirMensaje.h"
#include "catalogue/Globals.h"
#include "catalogue/LoadJSONS.h"
#include "catalogue/LoadingBarScript.h"
#include "catalogue/MensajeActualizar.h"
#include "catalogue/MensajeAdvertencia.h"
#include "catalogue/SaveLoad.h"
#include "platform/controls/Image.h"
#include "platform/controls/Slider.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/Serializer.h"
#include "screens/ScreenParts.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {
constexpr const char* kNoConnection = "No hay conexión o hubo un error para descargar el contenido!";

// std::get throws when the value holds another type, which fails the calling test.
std::string analyticsText(const AnalyticsValue& v) {
    return std::get<std::string>(v);
}

// Starts the app and waits for the country list's failure warning, then closes it.
void startWithoutPopups(TestApp& app) {
    app.start();
    // A failed ASSERT returns from this helper only; the calling test carries on.
    ASSERT_TRUE(app.driver->untilPopup(kNoConnection, 10));
    DestruirMensaje::removeAllPopups();
    app.frames(1);
}

// A device that finished a first sync: the login flag, the seller and a catalogue on disk.
void loggedInDevice(TestApp& app, bool withManifest) {
    ASSERT_TRUE(Serializer::write(app.file("/userLogin.gd"), true));
    ASSERT_TRUE(
        Serializer::write(app.file("/userDatos.gd"), std::string("peru;Ana Quispe;0;ana@example.org")));
    // Each dataset gets an empty but valid JSON array, enough for the catalogue to count as
    // present and readable.
    for (const auto& dataset : catalogueDatasets()) {
        ASSERT_TRUE(Files::writeText(app.file(dataset.file()), "[]"));
    }
    if (withManifest) {
        ASSERT_TRUE(
            Files::writeText(app.file("/archivosJSON.json"),
                             R"({"files":[],"images":[],"folders":[],"ico_general":[],"technologies":[]})"));
    }
}

void registerStubMenu(TestApp& app) {
    // Gives the Menu name a screen with a single object, so tests can reach it without building
    // the full menu. Register it before running the frames that change screen.
    app.engine->registerScreen("Menu", [](SceneObject& root) { root.addChild("menu_stub"); });
}
} // namespace

TEST(StartUp, FirstLaunchWritesTheIvaDefaultKeepsTheSellerDefaultsAndAsksForTheCountryList) {
    TestApp app;
    app.start();
    // Nothing was written before start, so this file can only come from the launch itself.
    const auto iva = Serializer::readText(app.file("/userIva.gd"));
    ASSERT_TRUE(iva.ok());
    EXPECT_EQ(iva.value, "12_13_18_16_19_19_16");
    auto& store = *LoadJSONS::_instance;
    EXPECT_EQ(store.pais, "ecuador");
    EXPECT_EQ(store.nombre_vendedor, "Licitacion_Example");
    EXPECT_EQ(store.email_vendedor, LoadJSONS::kPlaceholderEmail);
    EXPECT_EQ(store.quoting, "1");
    EXPECT_FALSE(SaveLoad::boolUserLogin);
    // The country list request goes to the default server, which is not there.
    EXPECT_TRUE(app.driver->untilPopup(kNoConnection, 10));
    const auto events = app.analytics();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "loginUser");
    // Parameter order is part of the check: country, name, mail.
    ASSERT_EQ(events[0].params.size(), 3u);
    EXPECT_EQ(events[0].params[0].first, "country");
    EXPECT_EQ(analyticsText(events[0].params[0].second), "ecuador");
    EXPECT_EQ(analyticsText(events[0].params[1].second), "Licitacion_Example");
    EXPECT_EQ(analyticsText(events[0].params[2].second), LoadJSONS::kPlaceholderEmail);
}

TEST(StartUp, LoggedInLaunchReadsTheDeviceAndOpensTheMenuWithoutAskingTheServer) {
    TestApp app;
    loggedInDevice(app, true);
    app.start();
    // Has to come before the frames below, during which the app moves on to Menu.
    registerStubMenu(app);
    auto& store = *LoadJSONS::_instance;
    EXPECT_EQ(store.pais, "peru");
    EXPECT_EQ(store.nombre_vendedor, "Ana Quispe");
    EXPECT_EQ(store.quoting, "0");
    EXPECT_EQ(store.email_vendedor, "ana@example.org");
    app.frames(2);
    EXPECT_EQ(app.driver->text("text_loading"), "Leyendo JSONS del movil...");
    ASSERT_TRUE(app.driver->untilScreen("Menu", 10));
    EXPECT_TRUE(store.allJSONS);
    EXPECT_TRUE(store.itemDataParams.ok());
    // The event carries peru rather than the default ecuador, so the seller data is loaded before
    // the event is sent.
    EXPECT_EQ(app.analytics().at(0).params.at(0).second, AnalyticsValue(std::string("peru")));
    // The missing country file is the evidence that no country list was stored in this launch.
    EXPECT_FALSE(Files::exists(app.file("/appcountries.json")));
}

TEST(StartUp, LaunchAfterAnAcceptedUpdateAsksForTheCountryListAndResyncs) {
    TestApp app;
    loggedInDevice(app, true);
    // Set before start, which consumes it: the flag is false again right afterwards, so the resync
    // is asked for once.
    Globals::update = true;
    Log::Capture log;
    app.start();
    EXPECT_FALSE(Globals::update);
    EXPECT_TRUE(LoadingBarScript::_instance->bg_loading_screen->activeSelf());
    // Both the country list and the sixteen catalogue requests fail against the absent server:
    // the seller goes on with the catalogue on the device and is told on the menu.
    ASSERT_TRUE(app.driver->untilScreen("Menu", 10));
    app.frames(2);
    // Many requests failed, yet the seller must see exactly one popup.
    EXPECT_EQ(app.driver->popups(), (std::vector<std::string>{kNoConnection}));
    EXPECT_TRUE(log.contains("No hay conexión o hubo un error para descargar el contenido!"));
    // Nothing of the catalogue on the device was touched.
    EXPECT_EQ(Files::readText(app.file("/appparams.json")).value_or(""), "[]");
}

TEST(StartUp, ProgressDisplayShowsNineTenthsAsAFullBarAndFreezesTheTextOnceRead) {
    TestApp app;
    app.start();
    auto& store = *LoadJSONS::_instance;
    auto& loading = *LoadingBarScript::_instance;
    struct Case {
        float porcentaje;
        float bar;
    };
    // Only 0.9 itself fills the bar. 0.92 stays 0.92, so a rule of "0.9 or more" would fail the
    // third case, and the final 0.25 shows that the bar may also move back.
    for (auto [porcentaje, bar] : {Case{0.9f, 1.0f}, {0.89f, 0.89f}, {0.92f, 0.92f}, {0.25f, 0.25f}}) {
        store.porcentaje = porcentaje;
        app.frames(1);
        EXPECT_EQ(loading.slider_progress_bar->value(), bar) << porcentaje;
    }
    store.mensaje = "Leyendo JSONS del movil...";
    app.frames(1);
    EXPECT_EQ(loading.text_loading->text, "Leyendo JSONS del movil...");
    // From here the text is frozen while the bar still follows porcentaje: the new message is
    // ignored, but 0.5 is shown.
    store.allJSONS = true;
    store.mensaje = "Descargando guías de productos 1/8";
    store.porcentaje = 0.5f;
    app.frames(1);
    EXPECT_EQ(loading.text_loading->text, "Leyendo JSONS del movil...");
    EXPECT_EQ(loading.slider_progress_bar->value(), 0.5f);
}

TEST(StartUp, DamagedAndWrongTypeDeviceFilesDoNotStopTheStart) {
    TestApp app;
    // Each file is bad in its own way: raw garbage, then a boolean, a text and a list where
    // another type is expected. Each has to fall back to its default.
    ASSERT_TRUE(Files::writeText(app.file("/userLogin.gd"), "garbage"));
    ASSERT_TRUE(Serializer::write(app.file("/userDatos.gd"), true)); // a boolean where a text belongs
    ASSERT_TRUE(Serializer::write(app.file("/listaCompras.gd"), std::string("not a list")));
    ASSERT_TRUE(Serializer::write(app.file("/userIva.gd"), std::vector<std::string>{"12"}));
    app.start();
    EXPECT_FALSE(SaveLoad::boolUserLogin);
    EXPECT_EQ(LoadJSONS::_instance->pais, "ecuador");
    EXPECT_TRUE(SaveLoad::listaCompras.empty());
    // The login event is still sent once, so the bad files did not cut the start short.
    EXPECT_EQ(app.analytics().size(), 1u);
}

// A folder or a link where the rates file belongs is removed (what a link points to stays as it
// was) and the default rates are stored in its place.
TEST(StartUp, AnIvaFileThatIsAFolderOrALinkGivesWayToTheDefaultRates) {
    for (const char* kind : {"folder", "link", "dangling link"}) {
        TestApp app;
        const std::string iva = app.file("/userIva.gd");
        // Lies outside the storage folder, so it can show whether a link was written through or
        // its target removed.
        const std::string outside = app.folder + "/outside.gd";
        std::filesystem::create_directories(app.storage);
        // Comparing with a std::string compares the characters; two const char* would compare
        // addresses.
        if (kind == std::string("folder")) {
            // Writing a file below this path makes userIva.gd itself a folder, and one that is not
            // empty.
            ASSERT_TRUE(Files::writeText(iva + "/inside", "x"));
        } else {
            if (kind == std::string("link")) {
                ASSERT_TRUE(Files::writeText(outside, "garbage"));
            }
            // For the dangling link the target was not created, so the link exists while what it
            // names does not.
            std::filesystem::create_symlink(outside, iva);
        }
        app.start();
        EXPECT_FALSE(Files::isLink(iva)) << kind;
        EXPECT_TRUE(Files::isFile(iva)) << kind;
        EXPECT_EQ(Serializer::readText(iva).value, SaveLoad::kDefaultIva) << kind;
        // Had the defaults been written through the link, outside would hold them: in place of
        // garbage for the plain link, or as a new file for the dangling one.
        EXPECT_EQ(Files::readText(outside).value_or("(none)"),
                  kind == std::string("link") ? "garbage" : "(none)")
            << kind;
    }
}

TEST(StartUp, ShortSellerDataSetsWhatItHasAndKeepsTheOtherDefaults) {
    TestApp app;
    // Only the first two of four fields are present, so quoting stays 1 and the mail stays the
    // placeholder.
    ASSERT_TRUE(Serializer::write(app.file("/userDatos.gd"), std::string("chile;Rosa")));
    app.start();
    EXPECT_EQ(LoadJSONS::_instance->pais, "chile");
    EXPECT_EQ(LoadJSONS::_instance->nombre_vendedor, "Rosa");
    EXPECT_EQ(LoadJSONS::_instance->quoting, "1");
    EXPECT_EQ(LoadJSONS::_instance->email_vendedor, LoadJSONS::kPlaceholderEmail);
}

TEST(Logout, WithTheLoginFlagRemovesTheStorageFolderAndTheNextStartHasTheDefaults) {
    TestApp app;
    loggedInDevice(app, true);
    ASSERT_TRUE(Serializer::write(app.file("/listaCompras.gd"),
                                  std::vector<std::string>{"7_205_55_16_91V__205/55R16_118.40"}));
    app.start();
    registerStubMenu(app);
    ASSERT_TRUE(app.driver->untilScreen("Menu", 10));
    // With the login flag loaded from disk, closing the session removes the whole storage folder
    // and also clears the copies in memory.
    LoadJSONS::_instance->closeSession();
    EXPECT_FALSE(Files::isFolder(app.storage));
    EXPECT_FALSE(SaveLoad::boolUserLogin);
    EXPECT_TRUE(SaveLoad::listaCompras.empty());
    // The "?" tells an unset optional from an empty text; logout must leave the latter.
    EXPECT_EQ(SaveLoad::datos.value_or("?"), "");
    EXPECT_EQ(LoadJSONS::_instance->pais, "peru"); // the old store keeps its fields
    app.engine->changeScreen("LoadJSON");
    app.frames(2);
    // Read through _instance again, because reopening LoadJSON builds a new store. With the
    // storage gone, it starts from the defaults.
    EXPECT_EQ(LoadJSONS::_instance->pais, "ecuador");
    EXPECT_EQ(LoadJSONS::_instance->nombre_vendedor, "Licitacion_Example");
    EXPECT_TRUE(Files::exists(app.file("/userIva.gd")));
}

TEST(Logout, WithoutTheLoginFlagOnlyEmptiesTheCartAndSellerData) {
    TestApp app;
    // No userLogin.gd is written, so the login flag stays false and closeSession takes its milder
    // path.
    ASSERT_TRUE(Serializer::write(app.file("/listaCompras.gd"), std::vector<std::string>{"a", "b"}));
    ASSERT_TRUE(Serializer::write(app.file("/userDatos.gd"), std::string("peru;Ana;1;ana@example.org")));
    app.start();
    LoadJSONS::_instance->closeSession();
    // The rates file survives because the storage folder is kept in this case.
    EXPECT_TRUE(Files::exists(app.file("/userIva.gd")));
    EXPECT_TRUE(Serializer::readList(app.file("/listaCompras.gd")).value.empty());
    EXPECT_EQ(Serializer::readText(app.file("/userDatos.gd")).value, "");
    EXPECT_FALSE(SaveLoad::boolUserLogin);
}

TEST(SavedFiles, CartAndSellerOperationsFollowTheirRules) {
    TestApp app;
    // The app is not started here, so the storage folder has to be made by hand before anything is
    // saved.
    ASSERT_TRUE(Files::createFolder(app.storage));
    SaveLoad::listaCompras = {"left in memory"};
    SaveLoad::Delete(); // no file: nothing changes, nothing written
    EXPECT_EQ(SaveLoad::listaCompras, (std::vector<std::string>{"left in memory"}));
    EXPECT_FALSE(Files::exists(app.file("/listaCompras.gd")));
    // Without a cart file DeleteItem does nothing either, even though the item is in memory.
    SaveLoad::DeleteItem("left in memory");
    EXPECT_EQ(SaveLoad::listaCompras.size(), 1u);

    SaveLoad::listaCompras.clear();
    SaveLoad::Save("a");
    SaveLoad::Save("a");
    SaveLoad::Save("b");
    // Removes one matching entry, not all: a, a, b becomes a, b.
    SaveLoad::DeleteItem("a");
    EXPECT_EQ(SaveLoad::listaCompras, (std::vector<std::string>{"a", "b"}));
    // Emptying the memory first proves that the items come back from the file.
    SaveLoad::listaCompras.clear();
    SaveLoad::Load();
    EXPECT_EQ(SaveLoad::listaCompras, (std::vector<std::string>{"a", "b"}));
    SaveLoad::Delete();
    // Delete leaves a readable file holding an empty list; it does not remove the file.
    EXPECT_TRUE(Serializer::readList(app.file("/listaCompras.gd")).ok());
    EXPECT_TRUE(Serializer::readList(app.file("/listaCompras.gd")).value.empty());

    SaveLoad::SaveDatos("peru", "Ana", "0", "ana@example.org");
    EXPECT_EQ(*SaveLoad::datos, "peru;Ana;0;ana@example.org");
    // Three separators mean four fields, the layout the start screen splits.
    EXPECT_EQ(std::count(SaveLoad::datos->begin(), SaveLoad::datos->end(), ';'), 3);
    SaveLoad::boolUserLogin = true;
    SaveLoad::LoadLogin(); // no file keeps the flag
    EXPECT_TRUE(SaveLoad::boolUserLogin);
    SaveLoad::SaveLogin();
    // Cleared in memory so that the true read next can only come from the saved file.
    SaveLoad::boolUserLogin = false;
    SaveLoad::LoadLogin();
    EXPECT_TRUE(SaveLoad::boolUserLogin);
}

TEST(LoadingScreen, LoadLevelShowsItsTextThenFinalisesInTheFrameTheLoadHolds) {
    TestApp app;
    app.start();
    registerStubMenu(app);
    auto& loading = *LoadingBarScript::_instance;
    loading.LoadLevel("Menu");
    EXPECT_TRUE(loading.bg_loading_screen->activeSelf());
    EXPECT_EQ(loading.text_loading->text, "Cargando Menu...");
    // The store's display writes the same bar and text as it runs, and would overwrite what
    // LoadLevel shows.
    app.engine->findComponent<LoadJSONS>()->enabled = false; // keep the store's display out of the way
    app.driver->wait(0.99);
    EXPECT_EQ(loading.text_loading->text, "Cargando Menu...");
    EXPECT_EQ(app.engine->activeScreen(), "LoadJSON");
    // Keep the bar and the text readable after their screen has gone.
    auto bar = std::static_pointer_cast<Slider>(loading.slider_progress_bar->shared_from_this());
    auto status = std::static_pointer_cast<Label>(loading.text_loading->shared_from_this());
    auto script = std::static_pointer_cast<LoadingBarScript>(loading.shared_from_this());
    // ao is null until the load has begun. The loop ends in the frame where progress first stands
    // at 0.9, the value at which the load is held before its screen is activated.
    while (!script->ao || script->ao->progress() != 0.9f)
        app.frames(1);
    // The script has not yet reacted to the held load, so the bar is still short of full; it fills
    // in the next frame.
    EXPECT_LT(bar->value(), 1.0f);
    app.frames(1); // the frame that sees the held load ends with the old screen, so it is drawn
    EXPECT_EQ(bar->value(), 1.0f);
    EXPECT_EQ(status->text, "Finalizando...");
    EXPECT_EQ(app.engine->activeScreen(), "LoadJSON");
    app.frames(1);
    EXPECT_EQ(app.engine->activeScreen(), "Menu"); // activated at the end of the next frame
}

// A seller's press of a section button: the last frame before the section shows still holds the
// menu, with the full bar and "Finalizando..." over it; the next frame is the section.
TEST(LoadingScreen, ASectionButtonEndsOneFrameWithTheFullBarOverTheMenu) {
    TestApp app;
    // Uses the real menu instead of the stub, as the test needs its section button.
    ASSERT_TRUE(app.sampleSellerDevice());
    app.start();
    ASSERT_TRUE(app.driver->untilScreen("Menu", 10));
    app.frames(2);
    struct Frame {
        std::string screen;
        bool loading = false;
        std::string bar, text;
        bool operator==(const Frame&) const = default;
    };
    std::vector<Frame> ends; // how each frame ended, as the window draws it
    // Set only once the menu is showing, so the frames of the start are not recorded. The overlay
    // may be absent on a screen, hence the null check before asking whether it is active.
    app.driver->afterFrame = [&] {
        const SceneObject* overlay = app.driver->find("bg_loading_screen");
        ends.push_back({app.engine->activeScreen(), overlay && overlay->activeInHierarchy(),
                        app.driver->execute("value slider_progress_bar").lines.at(0),
                        app.driver->text("text_loading")});
    };
    ASSERT_TRUE(app.driver->tap("btn_tireselector"));
    ASSERT_TRUE(app.driver->untilScreen("TireSelector", 10));
    // The defaulted comparison covers screen, overlay, bar and text together, so a frame matches
    // only if all four agree.
    const Frame last{"Menu", true, "1", "Finalizando..."};
    const auto held = std::find(ends.begin(), ends.end(), last);
    ASSERT_NE(held, ends.end());
    // A count of one means the full bar is held for a single frame, neither skipped nor repeated.
    EXPECT_EQ(std::count(ends.begin(), ends.end(), last), 1);
    // Checked before held + 1 is read, since the match could be the last recorded frame.
    ASSERT_NE(held + 1, ends.end());
    EXPECT_EQ((held + 1)->screen, "TireSelector");
    // find_if gives back held when no earlier frame shows another screen, so the menu stayed up
    // until then.
    EXPECT_EQ(std::find_if(ends.begin(), held, [](const Frame& f) { return f.screen != "Menu"; }), held);
}

TEST(LoadingScreen, DevelopmentModeStepsTheBarAndChangesOnlyOnTheKeyF) {
    TestApp app;
    app.start();
    registerStubMenu(app);
    app.engine->findComponent<LoadJSONS>()->enabled = false;
    auto& loading = *LoadingBarScript::_instance;
    loading.isFakeLoadingBar = true;
    loading.fakeIncrement = 0.3f;
    loading.fakeTiming = 0.5f;
    loading.LoadLevel("Menu");
    std::vector<float> seen;
    for (int i = 0; i < 300; ++i) {
        app.frames(1);
        const float v = loading.slider_progress_bar->value();
        // Records a value only when it differs from the previous one, which turns 300 frames into
        // the list of steps.
        if (seen.empty() || seen.back() != v) seen.push_back(v);
    }
    // The third step is written as a sum because adding 0.3f three times rounds to a different
    // float than 0.9f. One more step would make 1.2, and the bar stops at 1.
    EXPECT_EQ(seen, (std::vector<float>{0.0f, 0.3f, 0.6f, 0.3f + 0.3f + 0.3f, 1.0f}));
    // A full bar alone does not change the screen in this mode, and neither does the key a.
    EXPECT_EQ(app.engine->activeScreen(), "LoadJSON");
    app.driver->key("a");
    EXPECT_EQ(app.engine->activeScreen(), "LoadJSON");
    app.driver->key("f");
    EXPECT_EQ(app.engine->activeScreen(), "Menu");
}

TEST(Popups, StackAndOneCloseRemovesThemAllAndResetsTheUpdateButton) {
    TestApp app;
    startWithoutPopups(app);
    auto& update = app.engine->root().addChild("btn_actualizar").add<Image>();
    // Starts red so that the reset to white on closing can be seen.
    update.color = {255, 0, 0, 255};
    MensajeAdvertencia::_instance->activarmensaje("Debes seleccionar un país para poder continuar.");
    // An empty text still opens a popup, which is listed as an empty entry on top of the first.
    MensajeAdvertencia::_instance->activarmensaje("");
    app.frames(1);
    EXPECT_EQ(app.driver->popups(),
              (std::vector<std::string>{"Debes seleccionar un país para poder continuar.", ""}));
    ASSERT_TRUE(app.driver->tap("btn_cerrar"));
    EXPECT_TRUE(app.driver->popups().empty());
    EXPECT_EQ(update.color, Color::white());
}

TEST(Popups, AcceptingTheUpdateOfflineWarnsAndOnlineReopensTheStartScreen) {
    struct Case {
        const char* text;
        bool reescribir;
    };
    for (auto c : {Case{"Deseas continuar con la actualización.", false},
                   Case{"Deseas volver a descargar toda la información.", true}}) {
        TestApp app;
        startWithoutPopups(app);
        auto& prompt = app.engine->root().addChild("prompt").add<MensajeActualizar>();
        // The component is added outside its usual screen, so its popup has to be connected by
        // hand.
        prompt.mensaje = ScreenParts::updatePrompt();
        app.frames(1);
        prompt.activarmensaje(c.text, c.reescribir);
        app.frames(1);
        // Set after the app has started, so it is the press of accept that meets the offline
        // state.
        setenv("RODAVIA_OFFLINE", "1", 1);
        ASSERT_TRUE(app.driver->tap("btn_aceptar"));
        // The prompt stays open beneath the warning, so both are listed, oldest first.
        EXPECT_EQ(app.driver->popups(), (std::vector<std::string>{c.text, "No hay conexión de internet."}));
        EXPECT_FALSE(Globals::update);
        unsetenv("RODAVIA_OFFLINE");
        // The warning covers the prompt and one close removes both; asked again, accepted online.
        EXPECT_FALSE(app.driver->tap("btn_aceptar"));
        ASSERT_TRUE(app.driver->tap("btn_cerrar"));
        EXPECT_TRUE(app.driver->popups().empty());
        prompt.activarmensaje(c.text, c.reescribir);
        app.frames(1);
        ASSERT_TRUE(app.driver->tap("btn_aceptar")) << app.driver->lastError();
        // Accepting sets the flag in both cases, whatever reescribir is. A start that finds it set
        // asks for the country list and resyncs, as
        // LaunchAfterAnAcceptedUpdateAsksForTheCountryListAndResyncs shows.
        EXPECT_TRUE(Globals::update) << c.text;
        EXPECT_TRUE(app.driver->popups().empty());
        EXPECT_EQ(app.engine->find("prompt"), nullptr); // the start screen opened anew
    }
}
