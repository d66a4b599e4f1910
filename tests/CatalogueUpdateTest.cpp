// Sections, in order:
//   the device, the server and the fixture: the messages, an earlier catalogue, a server's new one
//   the update prompt: the two prompts' answers offline and online
//   the full re-download: the default server, package files left out, the files read back
//   the progress bar: the bar full at 0.9, and each file fetched shown on it
//   faults: failed fetches, a failed manifest, a file that cannot be saved, missed files, bad names
//   the update panel on every screen: its prompts and its full re-download, as on the menu
//   the shared storage folder: from the setting, else the platform's
#include "catalogue/CatalogueDatasets.h"
#include "catalogue/Globals.h"
#include "catalogue/LoadingBarScript.h"
#include "catalogue/UpdateElements.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/Serializer.h"
#include "platform/device/SharedStorage.h"
#include "support/ContentServer.h"
#include "support/Pictures.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>

namespace fs = std::filesystem;

// ---- the device, the server and the fixture ------------------------------------------------

namespace {
constexpr const char* kNoConnection = "No hay conexión o hubo un error para descargar el contenido!";
constexpr const char* kStorageFailed = "No se pudo guardar en el dispositivo.";
constexpr const char* kSomeMissing =
    "Algunos archivos no se pudieron descargar. Se descargarán en la próxima actualización.";
constexpr const char* kManifest =
    R"({"files":[{"name":"guia.pdf","update":"0"},{"name":"vieja.pdf","update":"1"}],
    "images":[{"name":"rodada.jpg","update":"0"},{"name":"empaque.jpg","update":"0"}],
    "folders":[{"name":"rodada_sport","update":"1"},{"name":"rodada_city","update":"0"}],
    "ico_general":[{"name":"lluvia","update":"1"}],"technologies":[{"name":"silica","update":"1"}]})";

void write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    ASSERT_TRUE(Files::writeText(path.string(), text));
}

// The server's new catalogue text of a dataset (valid JSON the logged-in read parses).
std::string serverText(const std::string& dataset) {
    return R"([{"dataset":")" + dataset + R"("}])";
}

// A logged-in seller's device with an earlier catalogue and manifest copy, a server with a new
// catalogue and content, and a package folder that holds one picture everywhere, one document
// picture and one frame set.
class CatalogueUpdate : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::path(app.folder) / "root";
        package = fs::path(app.folder) / "package";
        shared = fs::path(app.folder) / "shared";
        setenv("RODAVIA_CA_FILE", ContentServer::caFile().c_str(), 1);
        setenv("RODAVIA_PACKAGE", package.c_str(), 1);
        setenv("RODAVIA_SHARED_STORAGE", shared.c_str(), 1);
        for (const auto& dataset : catalogueDatasets()) {
            write(root / "datasets" / (std::string(dataset.name) + ".json"), serverText(dataset.name));
            write(app.file(dataset.file()), "[]");
        }
        write(root / "appfiles.json", kManifest);
        write(root / "downloads/Countries.json", R"(["Perú","México"])");
        write(root / "downloads/guia.pdf", "%PDF guia");
        write(root / "downloads/vieja.pdf", "%PDF nueva");
        for (const char* sub : {"", "llantas346x425/", "llantas220x270/", "llantas132x162/"}) {
            write(root / "downloads" / (std::string(sub) + "rodada.jpg"), jpegFixture("server picture"));
            write(root / "downloads" / (std::string(sub) + "empaque.jpg"), jpegFixture("server picture"));
        }
        for (const char* set : {"rodada_sport", "rodada_city"})
            for (int frame = 1; frame <= 30; ++frame)
                write(root / "downloads" / set / (std::to_string(frame) + ".jpg"),
                      jpegFixture("server frame"));
        write(root / "downloads/veltrano190x216/lluvia.png", pngFixture("icon"));
        write(root / "downloads/tecnologias400x417/silica.png", pngFixture("tech"));
        write(package / "empaque.jpg", jpegFixture("package picture"));
        write(package / "llantas346x425/empaque.jpg", jpegFixture("package picture"));
        write(package / "llantas220x270/empaque.jpg", jpegFixture("package picture"));
        write(package / "llantas132x162/empaque.jpg", jpegFixture("package picture"));
        write(package / "llantas346x425/rodada.jpg", jpegFixture("package picture"));
        for (int frame = 1; frame <= 30; ++frame)
            write(package / "rodada_sport" / (std::to_string(frame) + ".jpg"), jpegFixture("package frame"));
        // Stored earlier: a guide the manifest marks "1", and all but the last frame of a set.
        write(app.file("/vieja.pdf"), "%PDF vieja");
        for (int frame = 1; frame < 30; ++frame)
            write(app.file("/rodada_city/" + std::to_string(frame) + ".jpg"), jpegFixture("stored frame"));
        write(app.file("/archivosJSON.json"), "earlier manifest");
    }

    // Starts the server and the app, which reads the device and opens the menu.
    void startOnMenu(const std::string& datos, std::vector<std::string> faults = {}) {
        server = std::make_unique<ContentServer>(root, faults);
        ASSERT_TRUE(server->running());
        setenv("RODAVIA_SERVER", server->url().c_str(), 1);
        ASSERT_TRUE(Serializer::write(app.file("/userLogin.gd"), true));
        ASSERT_TRUE(Serializer::write(app.file("/userDatos.gd"), datos));
        app.start();
        ASSERT_TRUE(app.driver->untilScreen("Menu", 20));
        app.frames(2);
    }
    void openUpdatePanel() {
        ASSERT_TRUE(app.driver->tap("btn_menu")) << app.driver->lastError();
        ASSERT_TRUE(app.driver->tap("menu_actualizar")) << app.driver->lastError();
    }
    // Records the screens and the re-download's texts, frame by frame.
    void recordProgress() {
        app.driver->afterFrame = [this] {
            const std::string& screen = app.engine->activeScreen();
            if (screens.empty() || screens.back() != screen) screens.push_back(screen);
            if (!UpdateElements::_instance) return;
            const std::string& text = UpdateElements::_instance->mensaje;
            if (std::find(texts.begin(), texts.end(), text) == texts.end()) texts.push_back(text);
        };
    }
    // Starts the full re-download with its button in the update panel.
    void reDownload() {
        openUpdatePanel();
        recordProgress();
        ASSERT_TRUE(app.driver->tap("btn_descargarcompleto")) << app.driver->lastError();
    }
    std::vector<std::string> requested() const {
        std::vector<std::string> paths;
        for (const auto& r : server->requests())
            paths.push_back(r.query.empty() ? r.path : r.path + "?" + r.query);
        return paths;
    }
    bool requestedAny(std::string_view fragment) const {
        const auto paths = requested();
        return std::any_of(paths.begin(), paths.end(),
                           [&](const std::string& p) { return p.find(fragment) != std::string::npos; });
    }
    std::string stored(const std::string& name) const { return Files::readText(app.file(name)).value_or(""); }

    TestApp app;
    fs::path root, package, shared;
    std::unique_ptr<ContentServer> server;
    std::vector<std::string> screens, texts;
};
} // namespace

// ---- the update prompt ---------------------------------------------------------------------

struct PromptCase {
    const char* button;
    const char* prompt;
};
class CatalogueUpdatePrompt : public CatalogueUpdate, public ::testing::WithParamInterface<PromptCase> {};

TEST_P(CatalogueUpdatePrompt, WarnsOfflineAndOnlineRunsTheSyncAgainOnTheStartScreen) {
    startOnMenu("peru;Ana;1;ana@example.org");
    const size_t before = server->requests().size();
    openUpdatePanel();
    ASSERT_TRUE(app.driver->tap(GetParam().button));
    EXPECT_EQ(app.driver->popups(), std::vector<std::string>{GetParam().prompt});

    setenv("RODAVIA_OFFLINE", "1", 1);
    ASSERT_TRUE(app.driver->tap("btn_aceptar"));
    EXPECT_EQ(app.driver->popups(),
              (std::vector<std::string>{GetParam().prompt, "No hay conexión de internet."}));
    EXPECT_FALSE(Globals::update);
    EXPECT_EQ(app.engine->activeScreen(), "Menu");
    unsetenv("RODAVIA_OFFLINE");

    // The warning covers the prompt; its close removes both. Asked and accepted again online, the
    // start screen runs the catalogue sync again, then the menu opens.
    EXPECT_FALSE(app.driver->tap("btn_aceptar"));
    ASSERT_TRUE(app.driver->tap("btn_cerrar"));
    EXPECT_TRUE(app.driver->popups().empty());
    ASSERT_TRUE(app.driver->tap(GetParam().button)) << app.driver->lastError();
    ASSERT_TRUE(app.driver->tap("btn_aceptar"));
    ASSERT_TRUE(app.driver->untilScreen("LoadJSON", 5));
    app.frames(1);
    EXPECT_FALSE(Globals::update);
    ASSERT_TRUE(app.driver->untilScreen("Menu", 30));
    std::vector<std::string> withCountry;
    const auto all = requested();
    for (size_t i = before; i < all.size(); ++i)
        if (all[i].find("?country=") != std::string::npos) withCountry.push_back(all[i]);
    std::sort(withCountry.begin(), withCountry.end()); // the sixteen requests run in parallel
    EXPECT_EQ(withCountry, (std::vector<std::string>{"/web/product/appdatabook?country=peru",
                                                     "/web/tire-selector/apptireselector?country=peru"}));
    EXPECT_EQ(stored("/appdatabook.json"), serverText("appdatabook"));
}

INSTANTIATE_TEST_SUITE_P(
    UpdatePanel, CatalogueUpdatePrompt,
    ::testing::Values(PromptCase{"btn_actualizar", "Deseas continuar con la actualización."},
                      PromptCase{"btn_descargartodo", "Deseas volver a descargar toda la información."}),
    [](const auto& test) { return std::string(test.param.button); });

// ---- the full re-download ------------------------------------------------------------------

TEST_F(CatalogueUpdate, FullReDownloadUsesTheDefaultServerAndLeavesPackageFilesOut) {
    ContentServer mexico(root, {"--mexico"});
    ASSERT_TRUE(mexico.running());
    setenv("RODAVIA_SERVER_MEXICO", mexico.url().c_str(), 1);
    startOnMenu("mexico;Jorge;1;jorge@example.com");
    ASSERT_TRUE(Files::deleteFile(app.file("/userLogin.gd")));
    const size_t before = server->requests().size();
    reDownload();
    ASSERT_TRUE(app.driver->until([&] { return screens.size() >= 3; }, 30)) << texts.size();
    EXPECT_EQ(screens, (std::vector<std::string>{"Menu", "LoadJSON", "Menu"}));
    EXPECT_TRUE(mexico.requests().empty()) << mexico.requests().front().path;
    EXPECT_GT(server->requests().size(), before);

    // Sixteen datasets without a country suffix, saved and read back by the start screen (which
    // asks for none, the seller being logged in again).
    std::vector<std::string> datasets;
    const auto all = requested();
    for (size_t i = before; i < all.size(); ++i) {
        EXPECT_EQ(all[i].find('?'), std::string::npos) << all[i];
        if ((all[i].starts_with("/web/product/app") || all[i].starts_with("/web/tire-selector/")) &&
            all[i] != "/web/product/appfiles")
            datasets.push_back(all[i]);
    }
    std::vector<std::string> expected;
    for (const auto& dataset : catalogueDatasets())
        expected.push_back(std::string(dataset.group) + dataset.name);
    std::sort(datasets.begin(), datasets.end()); // the sixteen requests run in parallel
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(datasets, expected);
    for (const auto& dataset : catalogueDatasets())
        EXPECT_EQ(stored(dataset.file()), serverText(dataset.name)) << dataset.name;
    EXPECT_EQ(LoadJSONS::_instance->jsonStringParams, serverText("appparams"));
    EXPECT_EQ(stored("/archivosJSON.json"), kManifest);
    EXPECT_TRUE(Serializer::readBool(app.file("/userLogin.gd")).value);
    EXPECT_TRUE(fs::is_directory(shared) && fs::is_empty(shared));

    // Guides: the missing one fetched, the stored one kept and not asked for although marked "1".
    EXPECT_EQ(stored("/guia.pdf"), "%PDF guia");
    EXPECT_EQ(stored("/vieja.pdf"), "%PDF vieja");
    EXPECT_FALSE(requestedAny("vieja.pdf"));
    // Pictures and frames the package holds stay out of the storage folder.
    EXPECT_EQ(stored("/rodada.jpg"), jpegFixture("server picture"));
    EXPECT_EQ(stored("/llantas220x270/rodada.jpg"), jpegFixture("server picture"));
    EXPECT_FALSE(Files::exists(app.file("/llantas346x425/rodada.jpg")));
    for (const char* name :
         {"/empaque.jpg", "/llantas346x425/empaque.jpg", "/llantas132x162/empaque.jpg", "/rodada_sport"})
        EXPECT_FALSE(Files::exists(app.file(name))) << name;
    EXPECT_FALSE(requestedAny("rodada_sport"));
    EXPECT_FALSE(requestedAny("empaque"));
    // Of the set the package lacks, only its missing frame; no icons, no technology pictures.
    EXPECT_EQ(stored("/rodada_city/30.jpg"), jpegFixture("server frame"));
    EXPECT_EQ(stored("/rodada_city/1.jpg"), jpegFixture("stored frame"));
    EXPECT_FALSE(requestedAny("rodada_city/1.jpg"));
    EXPECT_FALSE(requestedAny("lluvia") || requestedAny("silica"));
    EXPECT_FALSE(Files::exists(app.file("/veltrano190x216")));

    for (const char* text :
         {"Abriendo JSONS...", "Guardando JSONS en el movil...", "Leyendo JSONS en el movil...",
          "Guardando Archivos en el movil...", "Descargando guia.pdf", "Imagenes 1/2", "2/2, imagenes 30/30",
          "Imagenes PDFx2 1/2", "Imagenes PDFx3 1/2"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "Imagenes PDFx1 1/2"), texts.end())
        << "both document pictures of that folder are in the package";
}

// The trees checked with the answers stand for the files read back only where a file still holds
// its answer's text: a file changed on the device after the save is read as it is now.
TEST_F(CatalogueUpdate, TheReadBackTakesAFileChangedAfterTheSaveAsItIsNow) {
    startOnMenu("peru;Ana;1;ana@example.org");
    reDownload();
    const auto recordFrame = app.driver->afterFrame;
    JsonTree params, widths;
    std::string paramsText;
    bool changed = false;
    app.driver->afterFrame = [&] {
        recordFrame();
        if (!UpdateElements::_instance) return;
        const std::string& text = UpdateElements::_instance->mensaje;
        // The read starts in this frame; appparams is in the last of its three batches.
        if (text == "Leyendo JSONS en el movil..." && !changed)
            changed = Files::writeText(app.file("/appparams.json"), R"([{"dataset":"changed"}])");
        if (text == "Finalizando..." && !params.ok()) {
            params = UpdateElements::_instance->itemDataParams;
            paramsText = UpdateElements::_instance->jsonStringParams;
            widths = UpdateElements::_instance->itemDataWidths;
        }
    };
    ASSERT_TRUE(app.driver->until([&] { return screens.size() >= 3; }, 30));
    ASSERT_TRUE(changed && params.ok() && widths.ok());
    EXPECT_EQ(params.root()[0]["dataset"].text(), "changed");
    EXPECT_EQ(paramsText, R"([{"dataset":"changed"}])");
    EXPECT_EQ(widths.root()[0]["dataset"].text(), "appwidths");
}

// ---- the progress bar ----------------------------------------------------------------------

TEST(CatalogueUpdateProgress, TheBarShowsEachFileAndIsFullAtNinetyHundredths) {
    TestApp app;
    // A server that holds the first dataset keeps the re-download running while the bar is read.
    ContentServer server(fs::path(app.folder) / "root", {"--fail", "/web/product/appdatabook=slow"});
    ASSERT_TRUE(server.running());
    setenv("RODAVIA_CA_FILE", ContentServer::caFile().c_str(), 1);
    setenv("RODAVIA_SERVER", server.url().c_str(), 1);
    app.start("Menu");
    app.frames(2);
    ASSERT_TRUE(UpdateElements::_instance && LoadingBarScript::_instance);
    auto& bar = *LoadingBarScript::_instance->slider_progress_bar;
    bar.setValue(0.3f);
    app.frames(1);
    EXPECT_EQ(bar.value(), 0.3f) << "outside the re-download the loading screen is left alone";
    UpdateElements::_instance->startLoadJSON();
    for (float value : {0.9f, 0.89f, 0.91f}) {
        UpdateElements::_instance->porcentaje = value;
        UpdateElements::_instance->mensaje = "Imagenes 1/3";
        app.engine->step();
        EXPECT_EQ(bar.value(), value == 0.9f ? 1.0f : value) << value;
        EXPECT_EQ(LoadingBarScript::_instance->text_loading->text, "Imagenes 1/3");
    }
}

// Each file the re-download fetches shows on the bar: its own progress, up to the frame it ends in.
TEST_F(CatalogueUpdate, TheBarShowsTheProgressOfEachFileFetched) {
    startOnMenu("peru;Ana;1;ana@example.org");
    reDownload();
    const auto recordFrame = app.driver->afterFrame;
    std::map<std::string, float> fullest; // by status text shown, the fullest bar shown with it
    app.driver->afterFrame = [&] {
        recordFrame();
        if (!UpdateElements::_instance || !LoadingBarScript::_instance) return;
        float& bar = fullest[LoadingBarScript::_instance->text_loading->text];
        bar = std::max(bar, LoadingBarScript::_instance->slider_progress_bar->value());
    };
    ASSERT_TRUE(app.driver->until([&] { return screens.size() >= 3; }, 30));
    for (const char* status :
         {"Descargando guia.pdf", "Imagenes 1/2", "2/2, imagenes 30/30", "Imagenes PDFx2 1/2"})
        EXPECT_EQ(fullest[status], 1.0f) << status;
}

// ---- faults --------------------------------------------------------------------------------

class CatalogueUpdateFault : public CatalogueUpdate, public ::testing::WithParamInterface<const char*> {};

TEST_P(CatalogueUpdateFault, SavesNothingAndTheChainGoesOnWithTheStoredCatalogue) {
    startOnMenu("peru;Ana;1;ana@example.org", {"--fail", GetParam()});
    Log::Capture log;
    reDownload();
    ASSERT_TRUE(app.driver->until([&] { return screens.size() >= 3; }, 30));
    for (const auto& dataset : catalogueDatasets())
        EXPECT_EQ(stored(dataset.file()), "[]") << dataset.name;
    EXPECT_TRUE(log.contains(kNoConnection));
    EXPECT_TRUE(app.driver->popups().empty());
    EXPECT_EQ(stored("/guia.pdf"), "%PDF guia") << "the chain went on to the content";
}

INSTANTIATE_TEST_SUITE_P(FailedOrBrokenDataset, CatalogueUpdateFault,
                         ::testing::Values("/web/tire-selector/appparams=500",
                                           "/web/product/appseries=garbage"),
                         [](const auto& test) {
                             return test.index == 0 ? "appparams_500" : "appseries_garbage";
                         });

TEST_F(CatalogueUpdate, AFailedManifestGivesTheScreenBackKeepsTheFilesAndTheUpdateTriesAgain) {
    startOnMenu("peru;Ana;1;ana@example.org", {"--fail", "/web/product/appfiles=500"});
    ASSERT_TRUE(Files::deleteFile(app.file("/userLogin.gd")));
    Log::Capture log;
    reDownload();
    ASSERT_TRUE(app.driver->untilPopup(kNoConnection, 30));
    EXPECT_TRUE(log.contains("se abriran los archivos que vienen"));
    app.frames(30);
    EXPECT_EQ(screens, std::vector<std::string>{"Menu"});
    EXPECT_EQ(app.engine->find("bg_loading_screen"), nullptr) << "the loading screen went away";
    EXPECT_EQ(stored("/appdatabook.json"), serverText("appdatabook")) << "the catalogue half completed";
    EXPECT_EQ(stored("/archivosJSON.json"), "earlier manifest");
    EXPECT_EQ(stored("/vieja.pdf"), "%PDF vieja");
    EXPECT_FALSE(Files::exists(app.file("/userLogin.gd")));
    EXPECT_FALSE(Files::exists(app.file("/guia.pdf")));

    // Once the server answers, the update from the menu runs the sync and the content again.
    server = std::make_unique<ContentServer>(root);
    ASSERT_TRUE(server->running());
    setenv("RODAVIA_SERVER", server->url().c_str(), 1);
    ASSERT_TRUE(app.driver->tap("btn_cerrar"));
    ASSERT_TRUE(app.driver->tap("btn_actualizar")) << "the update panel is still open";
    ASSERT_TRUE(app.driver->tap("btn_aceptar"));
    ASSERT_TRUE(app.driver->untilScreen("LoadJSON", 5));
    ASSERT_TRUE(app.driver->untilScreen("Menu", 30));
    EXPECT_EQ(stored("/archivosJSON.json"), kManifest);
    EXPECT_EQ(stored("/guia.pdf"), "%PDF guia");
    EXPECT_TRUE(Serializer::readBool(app.file("/userLogin.gd")).value);
}

// A catalogue file of the second batch that cannot be saved (a link, which the app never writes
// through): the seller is told on the screen the re-download started from, with the loading screen
// gone, and every catalogue file stays as it was; nothing further is fetched.
TEST_F(CatalogueUpdate, ACatalogueFileThatCannotBeSavedIsToldAndTheEarlierCatalogueStays) {
    startOnMenu("peru;Ana;1;ana@example.org");
    const std::string elsewhere = app.folder + "/elsewhere.json";
    write(elsewhere, "not the app's");
    const std::string blocked = app.file(catalogueDatasets()[kCatalogueBatches[1].first].file());
    ASSERT_TRUE(Files::deleteFile(blocked));
    fs::create_symlink(elsewhere, blocked);
    const size_t before = server->requests().size();
    reDownload();
    ASSERT_TRUE(app.driver->untilPopup(kStorageFailed, 30));
    app.frames(30);
    EXPECT_EQ(app.driver->popups(), std::vector<std::string>{kStorageFailed});
    EXPECT_EQ(screens, std::vector<std::string>{"Menu"});
    EXPECT_EQ(app.engine->find("bg_loading_screen"), nullptr) << "the loading screen went away";
    for (const auto& dataset : catalogueDatasets())
        if (app.file(dataset.file()) != blocked) {
            EXPECT_EQ(stored(dataset.file()), "[]") << dataset.name;
        }
    EXPECT_EQ(Files::readText(elsewhere).value_or(""), "not the app's");
    for (const auto& entry : fs::directory_iterator(app.storage))
        EXPECT_FALSE(Files::isLeftover(entry.path().filename().string())) << entry.path();
    EXPECT_EQ(server->requests().size(), before + kDatasetCount) << "nothing after the catalogue";
}

// Files the re-download could not fetch are told on the menu it ends on, also when it started
// from the menu itself.
TEST_F(CatalogueUpdate, MissedFilesAreToldOnTheMenuTheReDownloadEndsOn) {
    startOnMenu("peru;Ana;1;ana@example.org", {"--fail", "/web/downloads/guia.pdf=500"});
    reDownload();
    ASSERT_TRUE(app.driver->until([&] { return screens.size() >= 3; }, 30));
    app.frames(2);
    EXPECT_EQ(screens, (std::vector<std::string>{"Menu", "LoadJSON", "Menu"}));
    EXPECT_EQ(app.driver->popups(), std::vector<std::string>{kSomeMissing});
}

TEST_F(CatalogueUpdate, ManifestNamesThatLeaveTheStorageFolderAreSkipped) {
    write(root / "appfiles.json", R"({"files":[{"name":"../fuera.pdf"},{"name":"guia.pdf"}],
        "images":[{"name":"/etc/fuera.jpg"},{"name":"a\\b.jpg"},{"name":"../../fuera.jpg"}],
        "folders":[{"name":".."},{"name":"../fuera"}],"ico_general":[],"technologies":[]})");
    write(root / "fuera.pdf", "outside");
    startOnMenu("peru;Ana;1;ana@example.org");
    reDownload();
    ASSERT_TRUE(app.driver->until([&] { return screens.size() >= 3; }, 30));
    EXPECT_EQ(stored("/guia.pdf"), "%PDF guia");
    EXPECT_FALSE(requestedAny("fuera"));
    for (const auto& entry : fs::directory_iterator(app.folder))
        EXPECT_TRUE(entry.is_regular_file() || entry.path() == app.storage || entry.path() == root ||
                    entry.path() == package || entry.path() == shared || entry.path().filename() == "data")
            << entry.path();
}

// ---- the update panel on every screen ------------------------------------------------------

// Every screen with a header offers the same update panel as the menu: the two prompts lead to
// the update at the next start, and the third button starts the full re-download right there.
class UpdatePanelOnEveryScreen : public ::testing::TestWithParam<const char*> {};

TEST_P(UpdatePanelOnEveryScreen, PromptsAndTheFullReDownloadWorkAsOnTheMenu) {
    TestApp app;
    const std::string screen = GetParam();
    app.start(screen);
    app.frames(2);
    const auto openPanel = [&] {
        ASSERT_TRUE(app.driver->tap("btn_menu"));
        ASSERT_TRUE(app.driver->tap("menu_actualizar"));
    };
    openPanel();
    ASSERT_TRUE(app.driver->tap("btn_actualizar"));
    EXPECT_EQ(app.driver->popups(), std::vector<std::string>{"Deseas continuar con la actualización."});
    ASSERT_TRUE(app.driver->tap("btn_cerrar"));
    EXPECT_TRUE(app.driver->popups().empty());
    ASSERT_TRUE(app.driver->tap("btn_descargartodo"));
    EXPECT_EQ(app.driver->popups(),
              std::vector<std::string>{"Deseas volver a descargar toda la información."});
    ASSERT_TRUE(app.driver->tap("btn_aceptar"));
    EXPECT_TRUE(Globals::update);
    EXPECT_EQ(app.engine->activeScreen(), "LoadJSON");

    Globals::update = false;
    app.engine->changeScreen(screen);
    app.frames(2);
    openPanel();
    std::vector<std::string> texts;
    app.driver->afterFrame = [&] {
        if (UpdateElements::_instance && !UpdateElements::_instance->mensaje.empty() &&
            (texts.empty() || texts.back() != UpdateElements::_instance->mensaje))
            texts.push_back(UpdateElements::_instance->mensaje);
    };
    ASSERT_TRUE(app.driver->tap("btn_descargarcompleto"));
    EXPECT_NE(app.engine->find("bg_loading_screen"), nullptr)
        << "the re-download runs behind the loading screen";
    app.frames(3);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front(), "Abriendo JSONS...");
    EXPECT_EQ(app.engine->activeScreen(), screen);
}

INSTANTIATE_TEST_SUITE_P(Screens, UpdatePanelOnEveryScreen,
                         ::testing::Values("Menu", "TireSelector", "FichaTecnica", "Cotizador", "ToolBox",
                                           "GuiasProductos", "RA", "3-ImageTargets"),
                         [](const auto& test) {
                             std::string name = test.param;
                             std::erase(name, '-');
                             return name;
                         });

// ---- the shared storage folder -------------------------------------------------------------

TEST(SharedStorageFolder, FollowsTheSettingElseThePlatform) {
    struct Case {
        const char* setting;
        const char* platform;
        std::string expected;
    };
    TestApp app;
    const std::string data = app.folder + "/data";
    for (const auto& c :
         {Case{nullptr, nullptr, data + "/approdavia"}, Case{nullptr, "android", "/mnt/sdcard/approdavia"},
          Case{"/tmp/compartido/", nullptr, "/tmp/compartido"}}) {
        if (c.setting)
            setenv("RODAVIA_SHARED_STORAGE", c.setting, 1);
        else
            unsetenv("RODAVIA_SHARED_STORAGE");
        if (c.platform)
            setenv("RODAVIA_PLATFORM", c.platform, 1);
        else
            unsetenv("RODAVIA_PLATFORM");
        EXPECT_EQ(SharedStorage::folder(), c.expected)
            << (c.setting ? c.setting : "") << " " << (c.platform ? c.platform : "");
    }
}
