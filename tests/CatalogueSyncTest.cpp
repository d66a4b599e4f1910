/*
 * Runs the catalogue download from start to finish, with a TestApp talking to a local
 * ContentServer that serves a folder written by SyncFixture. Once the sixteen datasets are fetched
 * and saved, the content named in the manifest is taken from the package or the server, and the
 * menu opens with the login kept. The order of setup matters: the fixture writes the files, the
 * server starts on them, RODAVIA_SERVER receives its address, and then the app starts. The failure
 * tests break one step and check what is left on the device, which sentence the seller sees and
 * that no login was stored.
 */
#include "catalogue/CatalogueDatasets.h"
#include "catalogue/LoadJSONS.h"
#include "catalogue/LoadingBarScript.h"
#include "catalogue/SaveLoad.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/Serializer.h"
#include "support/ContentServer.h"
#include "support/Pictures.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace {
// The two sentences separate the causes: this one covers a failed or unreadable answer, the next a
// write the device refused. The tests wait for the full text, so a change of wording in the app
// has to be repeated here.
constexpr const char* kNoConnection = "No hay conexión o hubo un error para descargar el contenido!";
constexpr const char* kStorageFailed = "No se pudo guardar en el dispositivo.";

// A small server root: sixteen datasets, a manifest and the content files it names, and a
// package folder that already holds one picture and one frame set.
struct SyncFixture {
    // The default argument may use kManifest although it is declared further down, because default
    // arguments are resolved once the class is complete.
    explicit SyncFixture(const std::string& folder, const std::string& manifest = kManifest)
        : root(folder + "/root"), package(folder + "/package") {
        for (const auto& dataset : catalogueDatasets())
            write(root / "datasets" / (std::string(dataset.name) + ".json"), datasetText(dataset.name));
        // The Peru test expects this text in the stored appdatabook.json, not the "{}" of the
        // plain file written just above.
        write(root / "datasets/appdatabook.peru.json", R"({"1":[{"width":"205","price":"118.40"}]})");
        write(root / "appfiles.json", manifest);
        write(root / "downloads/Countries.json", R"(["Perú","México"])");
        write(root / "downloads/guia.pdf", "%PDF guia");
        // The text inside a picture names its source, "server" or "package", so a test can tell
        // from the stored bytes where a file came from.
        write(root / "downloads/rodada.jpg", jpegFixture("server picture"));
        // The manifest names a picture once, yet the app stores it at the top level and in three
        // folders by size, so the server has to offer it in all four places.
        for (const char* sub : {"", "llantas346x425/", "llantas220x270/", "llantas132x162/"})
            write(root / "downloads" / (std::string(sub) + "rodada.jpg"), jpegFixture("server picture"));
        // A frame set is thirty pictures, 1.jpg to 30.jpg, numbered without leading zeros.
        for (int frame = 1; frame <= 30; ++frame)
            write(root / "downloads/rodada_sport" / (std::to_string(frame) + ".jpg"),
                  jpegFixture("server frame"));
        // An icon is named without extension in the manifest: it is a .png in the 190x216 folder
        // and a .jpg in the two 110x125 ones. Files exist for all three brands, so a brand folder
        // missing on the device is the app's choice and not a gap on the server.
        for (const char* brand : {"veltrano", "halvorn", "tessaro"}) {
            write(root / "downloads" / (std::string(brand) + "190x216/lluvia.png"), pngFixture("icon"));
            write(root / "downloads" / (std::string(brand) + "110x125blanco/lluvia.jpg"),
                  jpegFixture("icon"));
            write(root / "downloads" / (std::string(brand) + "110x125gris/lluvia.jpg"), jpegFixture("icon"));
        }
        write(root / "downloads/tecnologias400x417/silica.png", pngFixture("tech"));
        write(root / "downloads/tecnologias134x116/silica.jpg", jpegFixture("tech"));
        // The package ships the frame set and the document picture for the technical sheet.
        for (int frame = 1; frame <= 30; ++frame)
            write(package / "rodada_sport" / (std::to_string(frame) + ".jpg"), jpegFixture("package frame"));
        write(package / "llantas346x425/rodada.jpg", jpegFixture("package picture"));
        // setenv copies the text, so the setting outlasts the temporary pointer. The final 1
        // replaces the value left by an earlier test in the same process.
        setenv("RODAVIA_PACKAGE", package.c_str(), 1);
    }
    // A function of its own because gtest's ASSERT macros cannot be used directly in a
    // constructor. Being static, it also lets a test add files to the root before it starts the
    // server.
    static void write(const fs::path& path, const std::string& text) {
        fs::create_directories(path.parent_path());
        ASSERT_TRUE(Files::writeText(path.string(), text));
    }
    static std::string datasetText(const std::string& name) {
        if (name == "appparams") return R"([{"description":"AUTOMOVIL-POSITIVE-D","quantity":"3"}])";
        if (name == "appproducts")
            return R"([{"id":1,"brand_id":1,"design":"RODADA","picture":"rodada.png"}])";
        // An empty object is still valid JSON, so these datasets pass the parsing that a garbage
        // answer fails.
        return "{}";
    }
    // Pictures and documents are named with their extension; frame folders, icons and technologies
    // without. "update" appears both as a string and as a number, so reading it has to cope with
    // either.
    static constexpr const char* kManifest = R"({"files":[{"name":"guia.pdf","update":"0"}],
        "images":[{"name":"rodada.jpg","update":"0"}],
        "folders":[{"name":"rodada_sport","update":"0"}],
        "ico_general":[{"name":"lluvia","update":1}],
        "technologies":[{"name":"silica","update":"0"}]})";
    fs::path root, package;
};

// Records the store's progress and status after every frame, and the loading screen's text.
struct ProgressLog {
    std::vector<float> values;
    std::vector<std::string> texts;
    std::vector<std::string> shown; // the loading text, each change once
    void attach(TestApp& app) {
        // The callback keeps `this`, so the log has to stay alive while frames are being run. It
        // is called once per frame: a value set and replaced within one frame is not recorded.
        app.driver->afterFrame = [this] {
            // The loading screen comes and goes during a test, so both pointers are checked in
            // each frame.
            if (LoadingBarScript::_instance && LoadingBarScript::_instance->text_loading) {
                const std::string& text = LoadingBarScript::_instance->text_loading->text;
                if (shown.empty() || shown.back() != text) shown.push_back(text);
            }
            if (!LoadJSONS::_instance) return;
            // Just a repeat of the last entry is dropped; a value that comes back later is
            // recorded again.
            if (values.empty() || values.back() != LoadJSONS::_instance->porcentaje)
                values.push_back(LoadJSONS::_instance->porcentaje);
            if (texts.empty() || texts.back() != LoadJSONS::_instance->mensaje)
                texts.push_back(LoadJSONS::_instance->mensaje);
        };
    }
    // An exact float comparison. The expected value has to be built with the same additions in the
    // same order as the store's.
    bool saw(float v) const { return std::find(values.begin(), values.end(), v) != values.end(); }
    bool saw(const std::string& t) const { return std::find(texts.begin(), texts.end(), t) != texts.end(); }
};

// Starts the app and its first sync as a seller of the country would after a successful login.
void syncAs(TestApp& app, const std::string& pais) {
    app.start();
    // Waits for the country list, which shows that the start screen has loaded its content and is
    // ready.
    ASSERT_TRUE(app.driver->untilOption("DropDown_paises", "Perú", 10));
    // Set before the sync begins, since the country decides which server is asked and which
    // requests carry a country.
    LoadJSONS::_instance->pais = pais;
    LoadJSONS::_instance->startLoadJSON();
}

class CatalogueSync : public ::testing::Test {
protected:
    std::vector<ContentServer::Request> datasetRequests(const ContentServer& s) {
        std::vector<ContentServer::Request> found;
        for (const auto& r : s.requests())
            if (r.path.starts_with("/web/product/app") || r.path.starts_with("/web/tire-selector/"))
                if (r.path != "/web/product/appfiles") found.push_back(r);
        return found;
    }

    // Declared before the app so that the test certificate is already trusted when the app is
    // built, and stays so until the app is gone; members are destroyed in reverse order.
    const ScopedSetting ca = ContentServer::trustTestCa();
    TestApp app;
};
} // namespace

TEST_F(CatalogueSync, PeruAsksTheDefaultServerWithTheCountryOnTwoDatasetsAndCompletes) {
    SyncFixture fixture(app.folder);
    ContentServer server(fixture.root);
    ASSERT_TRUE(server.running());
    setenv("RODAVIA_SERVER", server.url().c_str(), 1);
    ProgressLog progress;
    // Attached before the sync starts, so the first progress values are not missed.
    progress.attach(app);
    syncAs(app, "peru");
    ASSERT_TRUE(app.driver->untilScreen("Menu", 30)) << app.driver->popups().size();

    const auto requests = datasetRequests(server);
    ASSERT_EQ(requests.size(), 16u);
    std::vector<std::string> withCountry;
    for (const auto& r : requests)
        if (!r.query.empty()) withCountry.push_back(r.path + "?" + r.query);
    std::sort(withCountry.begin(), withCountry.end()); // the sixteen requests run in parallel
    EXPECT_EQ(withCountry, (std::vector<std::string>{"/web/product/appdatabook?country=peru",
                                                     "/web/tire-selector/apptireselector?country=peru"}));
    // The sixteen files, the manifest copy, and the content from package or server.
    for (const auto& dataset : catalogueDatasets())
        EXPECT_TRUE(Files::exists(app.file(dataset.file()))) << dataset.name;
    EXPECT_EQ(Files::readText(app.file("/appdatabook.json")).value_or(""),
              R"({"1":[{"width":"205","price":"118.40"}]})");
    EXPECT_TRUE(Files::exists(app.file("/archivosJSON.json")));
    EXPECT_EQ(Files::readText(app.file("/guia.pdf")).value_or(""), "%PDF guia");
    EXPECT_EQ(Files::readText(app.file("/rodada.jpg")).value_or(""), jpegFixture("server picture"));
    // Server and package both hold this frame; the stored bytes show that the package is
    // preferred. The same goes for the 346x425 picture, while the 132x162 one exists on the server
    // alone.
    EXPECT_EQ(Files::readText(app.file("/rodada_sport/30.jpg")).value_or(""), jpegFixture("package frame"));
    EXPECT_EQ(Files::readText(app.file("/llantas346x425/rodada.jpg")).value_or(""),
              jpegFixture("package picture"));
    EXPECT_EQ(Files::readText(app.file("/llantas132x162/rodada.jpg")).value_or(""),
              jpegFixture("server picture"));
    EXPECT_TRUE(Files::exists(app.file("/halvorn110x125gris/lluvia.jpg")));
    EXPECT_TRUE(Files::exists(app.file("/tecnologias134x116/silica.jpg")));
    // The server does offer Tessaro icons, but a sync for Peru creates no folder for them. The
    // Mexico test expects the opposite.
    EXPECT_FALSE(Files::isFolder(app.file("/tessaro190x216")));
    EXPECT_TRUE(Serializer::readBool(app.file("/userLogin.gd")).value);

    // Progress checkpoints, as the same single-precision sums give them.
    float afterDownloads = 0;
    for (int i = 0; i < 7; ++i)
        afterDownloads += 0.02f;
    afterDownloads += 0.06f;
    afterDownloads += 0.05f;
    const float afterSaves = afterDownloads + 0.1f + 0.1f + 0.05f;
    const float afterParse = afterSaves + 0.2f + 0.15f + 0.05f + 0.1f;
    // The save routine starts in the frame the last answer arrives and adds its first batch.
    EXPECT_TRUE(progress.saw(afterDownloads + 0.1f));
    EXPECT_TRUE(progress.saw(afterSaves));
    EXPECT_TRUE(progress.saw(afterParse));
    EXPECT_TRUE(progress.saw(0.05f));
    EXPECT_TRUE(progress.saw(0.8f));
    for (const char* text :
         {"Abriendo JSONS...", "Guardando JSONS en el movil...", "Leyendo JSONS en el movil...",
          "Descargando guías de productos 1/1", "Descargando 360 'RODADA SPORT' (1/1 - 30/30)",
          "Descargando iconos Halvorn para PDF's 1/1"})
        EXPECT_TRUE(progress.saw(std::string(text))) << text;
    // Nothing the package holds was fetched from the server.
    for (const auto& r : server.requests())
        EXPECT_EQ(r.path.find("rodada_sport"), std::string::npos) << r.path;
    // The one-second wait before the menu reads "Cargando Menu..." until the menu's load ends.
    const auto waiting = std::find(progress.shown.begin(), progress.shown.end(), "Cargando Menu...");
    // If the text was not shown at all, find() returns end(), the range is empty and the
    // comparison fails.
    EXPECT_EQ(std::vector<std::string>(waiting, progress.shown.end()),
              (std::vector<std::string>{"Cargando Menu...", "Finalizando..."}));
}

TEST_F(CatalogueSync, MexicoUsesTheMexicoServerWithoutSuffixesAndFillsTheTessaroFolders) {
    SyncFixture fixture(app.folder);
    ContentServer countries(fixture.root);
    // Both servers share one root, so they could answer alike; their separate request lists show
    // which of them was asked for the datasets.
    ContentServer mexico(fixture.root, {"--mexico"});
    ASSERT_TRUE(countries.running() && mexico.running());
    setenv("RODAVIA_SERVER", countries.url().c_str(), 1);
    setenv("RODAVIA_SERVER_MEXICO", mexico.url().c_str(), 1);
    syncAs(app, "mexico");
    ASSERT_TRUE(app.driver->untilScreen("Menu", 30));
    const auto requests = datasetRequests(mexico);
    ASSERT_EQ(requests.size(), 16u);
    for (const auto& r : requests)
        EXPECT_EQ(r.query, "") << r.path;
    EXPECT_TRUE(datasetRequests(countries).empty());
    // The same icon file that a sync for Peru leaves out.
    EXPECT_TRUE(Files::exists(app.file("/tessaro190x216/lluvia.png")));
    EXPECT_TRUE(Files::exists(app.file("/tessaro110x125gris/lluvia.jpg")));
}

TEST(CatalogueSyncFailure, AFailedOrBrokenDatasetSavesNothingAndKeepsTheEarlierCatalogue) {
    const auto ca = ContentServer::trustTestCa();
    // One fault is an error status, the other a successful answer whose body is no JSON. Both must
    // end in the same way.
    for (const char* fault : {"/web/tire-selector/appparams=500", "/web/product/appseries=garbage"}) {
        // Built inside the loop, so the second fault starts with a new app and folder instead of
        // what the first one left.
        TestApp run;
        SyncFixture fixture(run.folder);
        ContentServer server(fixture.root, {"--fail", fault});
        ASSERT_TRUE(server.running());
        setenv("RODAVIA_SERVER", server.url().c_str(), 1);
        ASSERT_TRUE(Files::writeText(run.file("/appdatabook.json"), "earlier catalogue"));
        // A failed ASSERT inside syncAs leaves that function alone; this wrapper makes it end the
        // test as well.
        ASSERT_NO_FATAL_FAILURE(syncAs(run, "peru"));
        ASSERT_TRUE(run.driver->untilPopup(kNoConnection, 20)) << fault;
        // Further frames give late answers and writes time to arrive before the files are checked.
        run.frames(30);
        EXPECT_EQ(Files::readText(run.file("/appdatabook.json")).value_or(""), "earlier catalogue") << fault;
        // A dataset that was not the faulty one must be absent too: one bad answer keeps the good
        // ones from being saved.
        EXPECT_FALSE(Files::exists(run.file("/appwidths.json"))) << fault;
        EXPECT_FALSE(Files::exists(run.file("/userLogin.gd"))) << fault;
        EXPECT_EQ(run.engine->activeScreen(), "LoadJSON");
        // The loading screen goes away and the login button is there to try again.
        EXPECT_TRUE(run.engine->find("bg_loading_screen") == nullptr) << fault;
        EXPECT_EQ(run.driver->text("btn_logear"), "Ingresar") << fault;
    }
}

// A dataset of the second batch that cannot be written (its file is a link, which the app never
// writes through): the seller is told with the storage sentence, the first batch, already written
// aside, is dropped and nothing is replaced.
TEST(CatalogueSyncFailure, AFileThatCannotBeSavedStopsTheSaveAndLeavesNothingBehind) {
    const auto ca = ContentServer::trustTestCa();
    TestApp run;
    SyncFixture fixture(run.folder);
    ContentServer server(fixture.root);
    ASSERT_TRUE(server.running());
    setenv("RODAVIA_SERVER", server.url().c_str(), 1);
    ASSERT_TRUE(Files::writeText(run.file("/appdatabook.json"), "earlier catalogue"));
    const std::string elsewhere = run.folder + "/elsewhere.json";
    ASSERT_TRUE(Files::writeText(elsewhere, "not the app's"));
    // The batch entry holds the index of its first dataset, which gives the name of the file to
    // block. Index 1 is the second batch, so the first has already been written aside when this
    // write fails.
    const std::string blocked = run.file(catalogueDatasets()[kCatalogueBatches[1].first].file());
    // The link leads to a file outside the app's storage. Its text is compared at the end, which
    // would reveal a write that followed the link.
    std::filesystem::create_symlink(elsewhere, blocked);
    ASSERT_NO_FATAL_FAILURE(syncAs(run, "peru"));
    ASSERT_TRUE(run.driver->untilPopup(kStorageFailed, 20));
    run.frames(5);
    EXPECT_EQ(Files::readText(run.file("/appdatabook.json")).value_or(""), "earlier catalogue");
    EXPECT_EQ(Files::readText(elsewhere).value_or(""), "not the app's");
    EXPECT_FALSE(Files::exists(run.file("/appwidths.json")));
    EXPECT_FALSE(Files::exists(run.file("/userLogin.gd")));
    // Looks through the folder of the blocked file for names that isLeftover() recognises, so
    // files written aside must be gone as well as not moved into place.
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(blocked).parent_path()))
        EXPECT_FALSE(Files::isLeftover(entry.path().filename().string())) << entry.path();
}

// A content file that cannot be written (a file holds the name of its folder) ends the content
// download there: the first login is not kept, and the seller is told it is the device's storage.
TEST(CatalogueSyncFailure, AContentFileThatCannotBeWrittenEndsTheChainWithTheStorageSentence) {
    const auto ca = ContentServer::trustTestCa();
    TestApp run;
    SyncFixture fixture(run.folder);
    ContentServer server(fixture.root);
    ASSERT_TRUE(server.running());
    setenv("RODAVIA_SERVER", server.url().c_str(), 1);
    ASSERT_TRUE(Files::writeText(run.file("/llantas220x270"), "a file where a folder belongs"));
    ASSERT_NO_FATAL_FAILURE(syncAs(run, "peru"));
    ASSERT_TRUE(run.driver->untilPopup(kStorageFailed, 20));
    run.frames(5);
    // Exactly one message: the failed write must not be followed by the connection sentence or by
    // a second popup from a later step.
    EXPECT_EQ(run.driver->popups(), std::vector<std::string>{kStorageFailed});
    EXPECT_EQ(run.engine->activeScreen(), "LoadJSON");
    EXPECT_TRUE(run.engine->find("bg_loading_screen") == nullptr);
    EXPECT_FALSE(Files::exists(run.file("/userLogin.gd")));
    // The server offers this icon, so its absence shows that the chain stopped at the failed
    // picture.
    EXPECT_FALSE(Files::exists(run.file("/halvorn110x125gris/lluvia.jpg")))
        << "nothing after the failed write";
}

TEST_F(CatalogueSync, LoggedInStartReadsTheDeviceAndResumesTheContentWhenTheManifestCopyIsMissing) {
    SyncFixture fixture(app.folder);
    ContentServer server(fixture.root);
    ASSERT_TRUE(server.running());
    setenv("RODAVIA_SERVER", server.url().c_str(), 1);
    // Lays out the device of a seller who is logged in and has all sixteen datasets, but no
    // archivosJSON.json. That missing copy is what makes the app take up the content download
    // again.
    ASSERT_TRUE(Serializer::write(app.file("/userLogin.gd"), true));
    ASSERT_TRUE(Serializer::write(app.file("/userDatos.gd"), std::string("peru;Ana;1;ana@example.org")));
    for (const auto& dataset : catalogueDatasets())
        ASSERT_TRUE(Files::writeText(app.file(dataset.file()), SyncFixture::datasetText(dataset.name)));
    app.start();
    ASSERT_TRUE(app.driver->untilScreen("Menu", 30));
    EXPECT_TRUE(datasetRequests(server).empty());
    std::vector<std::string> paths;
    for (const auto& r : server.requests())
        paths.push_back(r.path);
    // The manifest is the first thing asked for, since the content to fetch is read from it.
    EXPECT_EQ(paths.front(), "/web/product/appfiles");
    EXPECT_TRUE(Files::exists(app.file("/archivosJSON.json")));
    EXPECT_TRUE(Files::exists(app.file("/guia.pdf")));
}

// Names no folder entry can have ("." and parts over 255 bytes) are skipped like refused names, so
// the chain goes on and the login is kept; a name of exactly 255 bytes is stored.
TEST_F(CatalogueSync, ManifestNamesThatCanNeverBeWrittenAreSkippedAndTheLoginIsKept) {
    // The limit counts bytes, and ".jpg" adds four: 253 + 4 = 257 is too long, while 251 + 4 = 255
    // just fits. Plain letters take one byte each.
    const std::string tooLong = std::string(253, 'a') + ".jpg";
    const std::string longest = std::string(251, 'b') + ".jpg";
    const std::string longFolder = std::string(256, 'c');
    const std::string longIcon = std::string(252, 'd'); // 256 bytes with ".png"
    auto named = [](const std::string& name) { return R"({"name":")" + name + R"(","update":"1"})"; };
    // The sections for files, images, folders and icons each contain a name that must be skipped.
    // Usable names follow in the first two and in the last section, so the test notices if a
    // skipped name stops the chain.
    SyncFixture fixture(app.folder, R"({"files":[)" + named(".") + R"(,{"name":"guia.pdf","update":"0"}],
        "images":[)" + named(".") + "," +
                                        named(tooLong) + "," + named(longest) + R"(],
        "folders":[)" + named(longFolder) +
                                        R"(],"ico_general":[)" + named(longIcon) + R"(],
        "technologies":[{"name":"silica","update":"0"}]})");
    for (const char* sub : {"", "llantas346x425/", "llantas220x270/", "llantas132x162/"})
        SyncFixture::write(fixture.root / "downloads" / (sub + longest), jpegFixture("longest"));
    ContentServer server(fixture.root);
    ASSERT_TRUE(server.running());
    setenv("RODAVIA_SERVER", server.url().c_str(), 1);
    Log::Capture log;
    syncAs(app, "peru");
    ASSERT_TRUE(app.driver->untilScreen("Menu", 30)) << app.driver->popups().size();
    app.frames(2);
    EXPECT_TRUE(app.driver->popups().empty()); // nothing the seller could act on
    EXPECT_TRUE(SaveLoad::boolUserLogin);
    EXPECT_TRUE(Files::exists(app.file("/userLogin.gd")));
    for (const char* sub : {"/", "/llantas220x270/", "/llantas132x162/"})
        EXPECT_TRUE(Files::exists(app.file(sub + longest))) << sub;
    // This name stands in the last section of the manifest, after the skipped ones.
    EXPECT_TRUE(Files::exists(app.file("/tecnologias400x417/silica.png")));
    // The reasons for skipping go to the log, where they can be checked without a message to the
    // seller.
    EXPECT_TRUE(log.contains("\".\" in name"));
    EXPECT_TRUE(log.contains("longer than 255 bytes"));
}

TEST_F(CatalogueSync, ManifestNamesThatLeaveTheStorageFolderAreRefused) {
    // In the raw string "a\\b.jpg" is JSON's way of writing one backslash, so the name the app
    // sees is a\b.jpg.
    SyncFixture fixture(app.folder,
                        R"({"files":[{"name":"../fuera.pdf","update":"1"},{"name":"guia.pdf","update":"0"}],
        "images":[{"name":"/etc/rodada.jpg","update":"1"},{"name":"a\\b.jpg","update":"1"}],
        "folders":[{"name":"..","update":"1"}],"ico_general":[],"technologies":[]})");
    // Placed where "../fuera.pdf" points when seen from the downloads folder. A file is there to
    // be fetched, so its absence on the device comes from the refusal and not from a failed
    // download.
    SyncFixture::write(fixture.root / "fuera.pdf", "outside");
    ContentServer server(fixture.root);
    ASSERT_TRUE(server.running());
    setenv("RODAVIA_SERVER", server.url().c_str(), 1);
    syncAs(app, "peru");
    ASSERT_TRUE(app.driver->untilScreen("Menu", 30));
    // Storage is a folder inside app.folder, so this is where "../fuera.pdf" would end up.
    EXPECT_FALSE(fs::exists(fs::path(app.folder) / "fuera.pdf"));
    EXPECT_TRUE(Files::exists(app.file("/guia.pdf")));
    // Looks for folders beyond the four expected ones; plain files directly in app.folder are
    // accepted.
    for (const auto& entry : fs::directory_iterator(app.folder))
        EXPECT_TRUE(entry.path().filename() == "storage" || entry.path().filename() == "root" ||
                    entry.path().filename() == "package" || entry.path().filename() == "data" ||
                    entry.is_regular_file())
            << entry.path();
}
