/*
 * Loads the content archive in two chained routines: open requests it and shows progress, then
 * LoadStorage checks the result and clones the content object under the engine's root. Globals::go
 * carries that object to goTireSelector, which keeps it through the screen change.
 */
#include "catalogue/LoadAsset.h"

#include "catalogue/Globals.h"
#include "platform/core/Files.h"
#include "platform/core/Folders.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/engine/AssetCache.h"
#include "platform/engine/Engine.h"

#include <algorithm>

namespace {
constexpr const char* kArchiveFile = "/AssetBundles/contentrodavia.assetpak";
constexpr const char* kContentObject = "ContentRodavia";
constexpr int kCacheVersion = 1;
} // namespace

// A progress of 0.125 gives 12.5 and so "12%", while 0.375 gives 37.5 and so "38%".
std::string LoadAsset::progressText(float progress) {
    const auto percent = static_cast<long>(Numbers::roundHalfEven(progress * 100.0f));
    return "Cargando ambiente... " + std::to_string(percent) + "%";
}

void LoadAsset::start() {
    _instance = this;
    startRoutine(open());
}

Routine LoadAsset::open() {
    bundles = AssetCache::loadedArchives();
    Log::info("number of bundles " + std::to_string(bundles.size()));
    for (const auto& bundle : bundles) {
        Log::info("Bundle: " + bundle->name());
        // Collected before the request below, so the names tell which archives were loaded
        // beforehand.
        if (std::find(name_bundles.begin(), name_bundles.end(), bundle->name()) == name_bundles.end())
            name_bundles.push_back(bundle->name());
    }
    const std::string path = Folders::data() + kArchiveFile;
    Log::info("nombre: tires");
    Log::info(path);
    // Only logs; the request is made either way, and LoadStorage handles its failure.
    if (Files::exists(path)) Log::info("Si existe");

    auto request = AssetCache::loadFromCacheOrDownload("file://" + path, kCacheVersion);
    while (!request->isDone()) {
        if (resultado) resultado->text = progressText(request->progress());
        // Yields once per frame so the label can show the progress while the request runs.
        co_await nextFrame();
    }
    startRoutine(LoadStorage(request));
}

Routine LoadAsset::LoadStorage(std::shared_ptr<ArchiveLoad> request) {
    co_await request;
    if (resultado) resultado->text = "Finalizado... ";
    const auto& archive = request->archive();
    if (archive)
        Log::info(std::string("contains ") + kContentObject + ": " +
                  (archive->contains(kContentObject) ? "True" : "False"));
    if (!request->error().empty() || !archive) {
        Log::info(", error: " + request->error());
        co_return;
    }
    const std::string listed = std::string(kContentObject) + ".assetpak";
    // An archive already listed at start ends the routine here: no second content object is
    // created and Globals::go keeps its value.
    if (std::find(name_bundles.begin(), name_bundles.end(), listed) != name_bundles.end()) co_return;
    const auto asset = archive->loadAsset(kContentObject);
    if (!asset) {
        Log::info(", error: the archive holds no " + std::string(kContentObject));
        co_return;
    }
    const Template content = asset->instantiate();
    // An empty template clears Globals::go instead of leaving an earlier object in it.
    Globals::go = content ? &engine().clone(content, engine().root()) : nullptr;
}

void LoadAsset::goTireSelector() {
    // Has to come before the screen change; with no content object the change still goes ahead.
    if (SceneObject* content = Globals::go.get()) engine().keepAcrossScreens(*content);
    engine().loadScreenAsync("TireSelector")->allowActivation();
}
