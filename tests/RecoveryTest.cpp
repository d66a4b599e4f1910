// Kills in the middle of the writes, and the ways back from a damaged device: each start reaches
// a screen where the seller can act, nothing whole is lost, and what was missed comes back.
#include "catalogue/CatalogueDatasets.h"
#include "catalogue/ContentCheck.h"
#include "catalogue/ContentManifest.h"
#include "catalogue/LoadJSONS.h"
#include "catalogue/SaveLoad.h"
#include "platform/core/FileSwitch.h"
#include "platform/core/Files.h"
#include "platform/core/Serializer.h"
#include "support/ContentServer.h"
#include "support/SyncRoot.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

namespace fs = std::filesystem;

namespace {
// Looks through all open pop-ups, so the text is found even when another one lies over it.
bool popupShown(TestApp& app, const std::string& text) {
    const auto shown = app.driver->popups();
    return std::find(shown.begin(), shown.end(), text) != shown.end();
}

// Builds the name of a half-finished write: aside("7.jpg", 1) gives ".7.jpg.tmp-kill01". The start
// has to recognise such names as leftovers.
std::string aside(const std::string& target, int n) {
    return "." + target + ".tmp-kill0" + std::to_string(n);
}

// Writes what a write step had put on the device when the app was killed.
using Kill = std::function<void(TestApp&)>;

// The catalogue save killed at three points: before the record, after it, half-way through the
// renames.
void catalogueSave(TestApp& app, bool record, size_t renamed) {
    std::string text;
    size_t i = 0;
    for (const auto& dataset : catalogueDatasets()) {
        // Drops the leading slash, because the record and the aside names use the bare file name.
        const std::string target = dataset.file().substr(1);
        ASSERT_TRUE(Files::writeText(app.file("/" + aside(target, static_cast<int>(i))),
                                     SyncRoot::datasetText(dataset.name, "new")));
        // The record pairs each aside name with its target, one pair to a line, and lists the
        // renamed files too, as it is complete before the first rename.
        text += aside(target, static_cast<int>(i)) + "\t" + target + "\n";
        // With renamed = 9 the files 0 to 8 are already in place and the rest still lie aside, so
        // the start has to accept pairs whose aside file is gone.
        if (i < renamed)
            fs::rename(app.file("/" + aside(target, static_cast<int>(i))), app.file(dataset.file()));
        ++i;
    }
    // Without the record the aside files count for nothing and the old catalogue stays; with it
    // the save is finished with the new one. Writing it after the renames makes no difference
    // here, since the start sees just the files that result.
    if (record) {
        ASSERT_TRUE(Files::writeText(app.file(FileSwitch::kRecord), text));
    }
}
} // namespace

TEST(Kills, EveryStartAfterAnInterruptedWriteReachesTheMenuWithNothingLost) {
    struct Case {
        const char* what;
        Kill kill;
        const char* catalogue; // the version the start reads
    };
    // The two cases that leave a record end with the new catalogue, the others with the old one.
    // The last three break off writes of other files, which must not touch the catalogue.
    const Case cases[] = {
        {"sync save before the record", [](TestApp& a) { catalogueSave(a, false, 0); }, "old"},
        {"sync save after the record", [](TestApp& a) { catalogueSave(a, true, 0); }, "new"},
        {"sync save half-way through the renames", [](TestApp& a) { catalogueSave(a, true, 9); }, "new"},
        {"content download mid-frame",
         [](TestApp& a) {
             // The broken frame lies in a subfolder, so the clean-up at the start has to reach
             // below the top folder.
             ASSERT_TRUE(Files::writeText(a.file("/rodada_sport/" + aside("7.jpg", 1)), "\xff\xd8"));
         },
         "old"},
        {"cart save",
         [](TestApp& a) { ASSERT_TRUE(Files::writeText(a.file("/" + aside("listaCompras.gd", 2)), "RDVS")); },
         "old"},
        {"document write",
         [](TestApp& a) {
             ASSERT_TRUE(Files::writeText(a.file("/" + aside("Cotizacion_123456.pdf", 3)), "%PDF-1.4"));
         },
         "old"},
    };
    for (const auto& c : cases) {
        // A device of its own for each case, so that one kill leaves nothing behind for the next.
        TestApp app;
        SyncRoot fixture(app.folder);
        fixture.oldDevice(app);
        // Taken before the kill, so it holds what was whole on the device and none of the broken
        // pieces.
        const auto before = SyncRoot::snapshot(app);
        c.kill(app);
        app.start();
        ASSERT_TRUE(app.driver->untilScreen("Menu", 20)) << c.what;
        const auto after = SyncRoot::snapshot(app);
        // Snapshot names can contain a folder, so the leftover test gets the last part alone.
        for (const auto& [name, bytes] : after)
            EXPECT_FALSE(Files::isLeftover(fs::path(name).filename().string())) << c.what << ": " << name;
        // A record that stayed behind would be acted on again at the next start.
        EXPECT_FALSE(after.contains(fs::path(FileSwitch::kRecord).filename().string())) << c.what;
        for (const auto& dataset : catalogueDatasets())
            EXPECT_EQ(after.at(dataset.file().substr(1)), SyncRoot::datasetText(dataset.name, c.catalogue))
                << c.what << ": " << dataset.name;
        // Names beginning with "app" are left out, because two of the cases rightly replace the
        // catalogue files, which were compared above. The rest has to be the same byte for byte.
        for (const auto& [name, bytes] : before) {
            if (!name.starts_with("app")) {
                EXPECT_EQ(after.at(name), bytes) << c.what << ": " << name;
            }
        }
        EXPECT_EQ(SaveLoad::listaCompras, std::vector<std::string>{"205;55;16;91V"}) << c.what;
    }
}

namespace {
class Recovery : public ::testing::Test {
protected:
    // Only the fixture is made here. A test first puts the device into its damaged state, then
    // serves if it needs a server, and then starts the app.
    void SetUp() override { fixture = std::make_unique<SyncRoot>(app.folder); }
    void serve(std::vector<std::string> flags = {}) {
        // Replaces any earlier server. The new one starts with an empty list of requests and knows
        // no users, so a test adds its user again after each call.
        server = std::make_unique<ContentServer>(fixture->root, flags);
        ASSERT_TRUE(server->running());
        // The address is handed over through the environment, replacing the former one, so an app
        // already running turns to the new server.
        setenv("RODAVIA_SERVER", server->url().c_str(), 1);
    }
    void update() {
        // A fatal failure inside askForUpdate would end that function alone; the wrapper ends this
        // one too.
        ASSERT_NO_FATAL_FAILURE(SyncRoot::askForUpdate(app));
        ASSERT_TRUE(app.driver->untilScreen("Menu", 30));
        app.frames(2);
    }
    std::vector<std::string> requested() const {
        std::vector<std::string> paths;
        for (const auto& r : server->requests())
            paths.push_back(r.path);
        return paths;
    }

    // The order matters: the fixture is built on the app's folder and the server on the fixture's
    // root. Members are destroyed in reverse, so the server goes first and the app last.
    TestApp app;
    std::unique_ptr<SyncRoot> fixture;
    std::unique_ptr<ContentServer> server;
};
} // namespace

TEST_F(Recovery, MissingFramesAndFilesThatAreNotWhatTheirNameSaysAreFetchedByTheNextUpdate) {
    // Marked "0": only what is missing is fetched. The device lacks frames 8 to 30 of a set whose
    // folder exists, and holds an error page under a picture's name and a guide that is no PDF.
    std::string manifest = Files::readText((fixture->root / "appfiles.json").string()).value();
    // Ends because each round removes one match and puts in none.
    for (size_t at; (at = manifest.find("\"1\"")) != std::string::npos;)
        manifest.replace(at, 3, "\"0\"");
    ASSERT_TRUE(Files::writeText((fixture->root / "appfiles.json").string(), manifest));
    fixture->oldDevice(app);
    for (int frame = 8; frame <= 30; ++frame)
        ASSERT_TRUE(Files::deleteFile(app.file("/rodada_sport/" + std::to_string(frame) + ".jpg")));
    // The file exists and has the right name, so a check for existence alone would take it as
    // present; the content has to be looked at.
    ASSERT_TRUE(Files::writeText(app.file("/llantas220x270/rodada.jpg"), "<html>error</html>"));
    ASSERT_TRUE(Files::writeText(app.file("/guia.pdf"), "<html>error</html>"));
    // Kept to show later that a frame already on the device was not written over.
    const std::string kept = Files::readText(app.file("/rodada_sport/1.jpg")).value();

    // Just this one frame is refused, so the update has to carry on with the frames after it.
    serve({"--fail", "/web/downloads/rodada_sport/9.jpg=500"});
    app.start();
    ASSERT_TRUE(app.driver->untilScreen("Menu", 20));
    update();
    // Everything missing was asked for again, file by file; one frame failed and the seller hears.
    EXPECT_TRUE(popupShown(app, ContentManifest::kSomeMissing));
    EXPECT_TRUE(Serializer::readBool(app.file("/userLogin.gd")).value) << "the login stays";
    const auto paths = requested();
    auto asked = [&](const std::string& p) {
        // Compares the whole path, so "rodada.jpg" at the top and the one under llantas220x270
        // count separately.
        return std::count(paths.begin(), paths.end(), "/web/downloads/" + p);
    };
    EXPECT_EQ(asked("rodada_sport/1.jpg"), 0) << "a stored frame is not fetched again";
    EXPECT_EQ(asked("rodada_sport/8.jpg"), 1);
    EXPECT_EQ(asked("rodada_sport/30.jpg"), 1);
    EXPECT_EQ(asked("llantas220x270/rodada.jpg"), 1);
    EXPECT_EQ(asked("guia.pdf"), 1);
    EXPECT_EQ(asked("rodada.jpg"), 0);
    // A failed download leaves no file under the frame's name, which is how the next update knows
    // that it is missing.
    EXPECT_FALSE(Files::exists(app.file("/rodada_sport/9.jpg")));
    EXPECT_EQ(Files::readText(app.file("/rodada_sport/1.jpg")), kept);
    EXPECT_TRUE(ContentCheck::stored(app.file("/llantas220x270/rodada.jpg")));
    EXPECT_TRUE(ContentCheck::stored(app.file("/guia.pdf")));

    // The next update fetches the frame that failed, and only that.
    ASSERT_TRUE(app.driver->tap("btn_cerrar"));
    // The fresh server has seen no requests, so the counting below covers the second update alone.
    serve();
    update();
    EXPECT_TRUE(app.driver->popups().empty());
    EXPECT_TRUE(ContentCheck::stored(app.file("/rodada_sport/9.jpg")));
    const auto again = requested();
    // Countries.json also comes from the downloads path and is left out of the count; the one
    // request left is for frame 9.
    EXPECT_EQ(std::count_if(again.begin(), again.end(),
                            [](const std::string& p) {
                                return p.starts_with("/web/downloads/") && !p.ends_with("Countries.json");
                            }),
              1);
}

TEST_F(Recovery, ADamagedCatalogueOffersTheDownloadWhichStaysOfflineAndRunsOnline) {
    fixture->oldDevice(app);
    // Cut off in the middle of a string, so the file cannot be read as JSON.
    ASSERT_TRUE(Files::writeText(app.file("/appvehiclemodels.json"), "{\"cut"));
    serve({"--fail", "/web/product/appdatabook=500"});
    app.start();
    ASSERT_TRUE(app.driver->untilPopup(LoadJSONS::kCatalogueDamaged, 20));
    // The loading screen has to be gone, or the seller could not reach the offer.
    EXPECT_EQ(app.engine->find("bg_loading_screen"), nullptr);
    const std::vector<std::string> offer{LoadJSONS::kCatalogueDamaged};

    // Accepted while the server fails: the download stops, the seller is told over the offer, and
    // the offer stays once the warning is closed.
    ASSERT_TRUE(app.driver->tap("btn_aceptar"));
    ASSERT_TRUE(app.driver->untilPopup(LoadJSONS::kDownloadFailed, 20));
    EXPECT_EQ(app.engine->find("bg_loading_screen"), nullptr);
    // Listed from bottom to top: the offer stays open beneath the warning, and "btn_cerrar" closes
    // the upper one.
    EXPECT_EQ(app.driver->popups(),
              (std::vector<std::string>{LoadJSONS::kCatalogueDamaged, LoadJSONS::kDownloadFailed}));
    ASSERT_TRUE(app.driver->tap("btn_cerrar")) << app.driver->lastError();
    EXPECT_EQ(app.driver->popups(), offer);
    serve();

    // Offline the warning covers the offer; closing it, or the offer itself, leaves the offer.
    setenv("RODAVIA_OFFLINE", "1", 1);
    ASSERT_TRUE(app.driver->tap("btn_aceptar"));
    EXPECT_EQ(app.driver->popups(),
              (std::vector<std::string>{LoadJSONS::kCatalogueDamaged, "No hay conexión de internet."}));
    EXPECT_FALSE(app.driver->tap("btn_aceptar")) << "covered by the warning";
    ASSERT_TRUE(app.driver->tap("btn_cerrar")) << app.driver->lastError();
    EXPECT_EQ(app.driver->popups(), offer);
    // Now nothing lies over the offer, so this presses its own close button. It stays, because
    // without a readable catalogue the seller has no other way on.
    ASSERT_TRUE(app.driver->tap("btn_cerrar")) << app.driver->lastError();
    EXPECT_EQ(app.driver->popups(), offer);
    // The variable belongs to the whole process, so it is also cleared for the sake of the tests
    // that run after this one.
    unsetenv("RODAVIA_OFFLINE");

    // Accepted again online: the catalogue is downloaded and the login, seller and cart stay.
    ASSERT_TRUE(app.driver->tap("btn_aceptar")) << app.driver->lastError();
    ASSERT_TRUE(app.driver->untilScreen("Menu", 30));
    // The file damaged above now holds the server's version in full.
    EXPECT_EQ(Files::readText(app.file("/appvehiclemodels.json")),
              SyncRoot::datasetText("appvehiclemodels", "new"));
    EXPECT_TRUE(Serializer::readBool(app.file("/userLogin.gd")).value) << "the login stays";
    EXPECT_EQ(SaveLoad::listaCompras, std::vector<std::string>{"205;55;16;91V"}) << "the cart stays";
    EXPECT_EQ(LoadJSONS::_instance->nombre_vendedor, "Ana") << "the seller stays";
    app.frames(2);
    EXPECT_TRUE(app.driver->popups().empty());
}

TEST_F(Recovery, DamagedSellerDataAsksForTheLoginAgainAndKeepsTheCart) {
    fixture->oldDevice(app);
    // Replaces the stored seller data with a few bytes that cannot be read back.
    ASSERT_TRUE(Files::writeText(app.file("/userDatos.gd"), "RDVS\x01T\x40"));
    serve();
    // The server knows the same seller, so the name can come back through the login after the
    // stored copy is lost.
    server->addUser(SyncRoot::kEmail, SyncRoot::kPassword, "peru", "Ana", "1");
    app.start();
    ASSERT_TRUE(app.driver->untilPopup(LoadJSONS::kSellerDataDamaged, 20));
    // The name has to be absent now, or finding "Ana" after the login would prove nothing.
    EXPECT_NE(LoadJSONS::_instance->nombre_vendedor, "Ana");
    EXPECT_TRUE(Files::exists(app.file("/appdatabook.json"))) << "no logout";
    ASSERT_TRUE(app.driver->tap("btn_cerrar"));
    ASSERT_NO_FATAL_FAILURE(SyncRoot::logIn(app));
    ASSERT_TRUE(app.driver->untilScreen("Menu", 30));
    EXPECT_EQ(LoadJSONS::_instance->nombre_vendedor, "Ana");
    EXPECT_EQ(SaveLoad::listaCompras, std::vector<std::string>{"205;55;16;91V"});
}

TEST_F(Recovery, ADamagedCartIsSetAsideAndTheQuotationSaysSoOnce) {
    fixture->oldDevice(app);
    // The name for a damaged cart is already taken. The earlier one must not be overwritten, so
    // the new one goes to the same name with ".2" added.
    ASSERT_TRUE(Files::writeText(app.file(SaveLoad::kDamagedCart), "an earlier damaged cart"));
    ASSERT_TRUE(Files::writeText(app.file("/listaCompras.gd"), "RDVS\x01L\x09"));
    app.start();
    ASSERT_TRUE(app.driver->untilScreen("Menu", 20));
    EXPECT_EQ(Files::readText(app.file(SaveLoad::kDamagedCart)), "an earlier damaged cart");
    EXPECT_EQ(Files::readText(app.file(std::string(SaveLoad::kDamagedCart) + ".2")), "RDVS\x01L\x09");
    // The unreadable cart is moved, not copied, so the next start does not meet it again.
    EXPECT_FALSE(Files::exists(app.file("/listaCompras.gd")));
    app.engine->changeScreen("Cotizador");
    ASSERT_TRUE(app.driver->untilPopup("No se pudo leer la cotización guardada.", 10));
    // Leaves the screen and comes back; the second visit has to stay silent.
    app.engine->changeScreen("Menu");
    app.frames(2);
    app.engine->changeScreen("Cotizador");
    app.frames(3);
    EXPECT_TRUE(app.driver->popups().empty()) << "told once";
}

TEST_F(Recovery, AFailedManifestOnTheFirstLoginGivesTheLoginBackAndASecondLoginCompletes) {
    // No oldDevice here: the device is empty, the catalogue downloads, and the content manifest
    // that comes after it fails.
    serve({"--fail", "/web/product/appfiles=500"});
    server->addUser(SyncRoot::kEmail, SyncRoot::kPassword, "peru", "Ana", "1");
    app.start();
    ASSERT_NO_FATAL_FAILURE(SyncRoot::logIn(app));
    ASSERT_TRUE(app.driver->untilPopup(LoadJSONS::kDownloadFailed, 30));
    EXPECT_EQ(app.engine->find("bg_loading_screen"), nullptr) << "not left on \"Finalizando...\"";
    EXPECT_EQ(app.driver->text("btn_logear"), "Ingresar");
    // The login is not stored until the download is complete, so a restart at this point asks for
    // it again, although the catalogue is already saved.
    EXPECT_FALSE(Files::exists(app.file("/userLogin.gd")));
    EXPECT_EQ(Files::readText(app.file("/appdatabook.json")), SyncRoot::datasetText("appdatabook", "new"));

    serve();
    server->addUser(SyncRoot::kEmail, SyncRoot::kPassword, "peru", "Ana", "1");
    ASSERT_TRUE(app.driver->tap("btn_cerrar"));
    // The form still holds the address and password from the first attempt, so one tap repeats the
    // login.
    ASSERT_TRUE(app.driver->tap("btn_logear"));
    ASSERT_TRUE(app.driver->untilScreen("Menu", 30));
    EXPECT_TRUE(Serializer::readBool(app.file("/userLogin.gd")).value);
    // The last frame of the set is there, so the content that the failed manifest held back was
    // fetched this time.
    EXPECT_TRUE(ContentCheck::stored(app.file("/rodada_sport/30.jpg")));
}
