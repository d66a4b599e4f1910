/*
 * Sets up a throwaway app for one test and takes it down again. The constructor makes a temporary
 * folder, points the settings at it, clears the static state and then creates the engine and its
 * driver, in that order, so the engine starts with the test's settings in place. A test may then
 * fill the storage folder with sampleSellerDevice, and has to call start to get a screen. The
 * destructor goes the other way and deletes the folder last.
 */
#include "support/TestApp.h"

#include "catalogue/CatalogueDatasets.h"
#include "catalogue/Globals.h"
#include "catalogue/LoadJSONS.h"
#include "catalogue/MensajeAdvertencia.h"
#include "catalogue/SaveLoad.h"
#include "platform/core/Files.h"
#include "platform/core/Serializer.h"
#include "platform/device/LocationService.h"
#include "platform/engine/AssetCache.h"
#include "platform/pictures/PictureCache.h"
#include "screens/Screens.h"

#include <cstdlib>
#include <filesystem>

namespace {
// The settings the app reads that a test may set while the app lives, kept as they are.
constexpr const char* kKeptSettings[] = {"RODAVIA_CA_FILE",
                                         "RODAVIA_PLATFORM",
                                         "RODAVIA_LOCATION",
                                         "RODAVIA_HTTP_STALL_SECONDS",
                                         "RODAVIA_MAX_DATASET_BYTES",
                                         "RODAVIA_MAX_CONTENT_BYTES",
                                         "RODAVIA_LOG"};

// The saved user files, flags, stores and caches the process keeps across screens, at their start.
void clearProcessState() {
    // These are statics, so a value left by one test would still be there for the next TestApp in
    // the same process.
    SaveLoad::listaCompras.clear();
    SaveLoad::boolUserLogin = false;
    SaveLoad::datos.reset();
    SaveLoad::iva.reset();
    Globals::update = false;
    Globals::activedetail = false;
    Globals::go = nullptr;
    LoadJSONS::_instance.reset();
    MensajeAdvertencia::clearPending();
    SaveLoad::datosDamaged = false;
    SaveLoad::cartDamaged = false;
    AssetCache::reset();
    PictureCache::reset();
    PictureCache::setSettled(true);
    LocationService::reset();
}
} // namespace

TestApp::TestApp() {
    char pattern[] = "/tmp/rodavia-test-XXXXXX";
    // mkdtemp writes the chosen name over the X characters, which is why pattern is a writable
    // array.
    folder = mkdtemp(pattern);
    storage = folder + "/storage";
    settings.set("RODAVIA_STORAGE", storage);
    settings.set("RODAVIA_ANALYTICS", folder + "/analytics.jsonl");
    settings.set("RODAVIA_SHARE_LOG", folder + "/shares.jsonl");
    settings.set("RODAVIA_DATA", folder + "/data");
    // The data folder holds the content asset archive the package ships, as on a device.
    std::error_code copied;
    // copy_file does not create missing folders, so the target folder comes first.
    std::filesystem::create_directories(folder + "/data/AssetBundles", copied);
    std::filesystem::copy_file(std::string(RODAVIA_PACKAGE_DIR) + "/AssetBundles/contentrodavia.assetpak",
                               folder + "/data/AssetBundles/contentrodavia.assetpak", copied);
    settings.set("RODAVIA_PACKAGE", RODAVIA_PACKAGE_DIR);
    settings.set("RODAVIA_NO_OPEN", "1");
    settings.set("RODAVIA_SHARED_STORAGE", folder + "/shared");
    settings.set("RODAVIA_SERVER", "https://127.0.0.1:9");
    settings.set("RODAVIA_SERVER_MEXICO", "https://127.0.0.1:9");
    settings.set("RODAVIA_OFFLINE", std::nullopt);
    for (const char* name : kKeptSettings)
        settings.keep(name);
    clearProcessState();
    engine = std::make_unique<Engine>(Engine::Clock::Virtual);
    driver = std::make_unique<ScriptDriver>(*engine);
    driver->scrollsIntoView = true;
}

TestApp::~TestApp() {
    // The driver was built on a reference to the engine, so it goes first; the statics are cleared
    // once both are gone.
    driver.reset();
    engine.reset();
    clearProcessState();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

void TestApp::start(const std::string& screen) {
    registerScreens(*engine);
    engine->openFirstScreen(screen);
    driver->frames(1); // the first frame goes through the driver, so its hooks see it too
}

bool TestApp::sampleSellerDevice(const std::string& sellerData) {
    // "peru;Ana Quispe;1;..." gives "peru"; a string with no semicolon is taken whole as the
    // country.
    const std::string country = sellerData.substr(0, sellerData.find(';'));
    const std::filesystem::path datasets = std::filesystem::path(RODAVIA_SOURCE_DIR) / "sample/root/datasets";
    bool written = Serializer::write(file("/userLogin.gd"), true) &&
                   Serializer::write(file("/userDatos.gd"), sellerData);
    for (const auto& dataset : catalogueDatasets()) {
        const auto variant = datasets / (std::string(dataset.name) + "." + country + ".json");
        const auto plain = datasets / (std::string(dataset.name) + ".json");
        // For peru, a dataset is read from its name.peru.json when the sample has one, else from
        // name.json.
        const auto text = Files::readText((std::filesystem::exists(variant) ? variant : plain).string());
        // After the first failure the short circuit skips the remaining writes, and the result
        // stays false.
        written = written && text && Files::writeText(file(dataset.file()), *text);
    }
    return written &&
           Files::writeText(file("/archivosJSON.json"),
                            R"({"files":[],"images":[],"folders":[],"ico_general":[],"technologies":[]})");
}

std::string TestApp::pathTo(const SceneObject& holder, const SceneObject& target) {
    std::string path;
    // Walks from the target up to the holder, so each number is put in front of the path.
    for (const SceneObject* at = &target; at != &holder && at->parent() != nullptr; at = at->parent()) {
        // Hidden and destroyed siblings are not counted: with the first of three children
        // inactive, the third one is #2.
        int n = 1;
        for (const auto& sibling : at->parent()->children()) {
            if (sibling.get() == at) break;
            if (sibling->alive() && sibling->activeSelf()) ++n;
        }
        path = ">>#" + std::to_string(n) + path;
    }
    return holder.name + path;
}
