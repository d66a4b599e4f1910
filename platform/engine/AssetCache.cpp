/*
 * Opens asset archives from files or from cached text and keeps the process's list of them. Both
 * ways of opening go through open(), which settles the result at once and returns it as an
 * ArchiveLoad, failures included. The list and the cache share one static Archives, and entries
 * whose archive was unloaded leave the list only at the next prune, so the functions that read the
 * list to answer a caller prune first.
 */
#include "platform/engine/AssetCache.h"

#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"

#include <map>
#include <utility>

namespace {
// Done once the frame it was started in has passed.
class UnloadUnusedAssets : public AsyncOperation {
public:
    // Needs a current engine, since engine() throws without one.
    UnloadUnusedAssets() : startedFrame_(engine().frameCount()) {}
    bool isDone() const override { return engine().frameCount() > startedFrame_; }

private:
    long startedFrame_;
};

struct LoadedArchive {
    std::shared_ptr<AssetArchive> archive;
    // True when a version was given, even if the text came from the file; such an entry blocks
    // clearing the cache.
    bool throughCache;
};

// The process's archives: those loaded, and the archive cache by address and version.
struct Archives {
    std::vector<LoadedArchive> loaded;
    std::map<std::pair<std::string, int>, std::string> cache;

    void prune() {
        std::erase_if(loaded, [](const LoadedArchive& entry) { return !entry.archive->loaded(); });
    }
};

Archives& archives() {
    static Archives all;
    return all;
}

constexpr std::string_view kFileScheme = "file://";

std::string fileName(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::shared_ptr<ArchiveLoad> failed(std::string error) {
    return std::make_shared<ArchiveLoad>(nullptr, std::move(error));
}

// Reads the archive text (from the cache when `version` is given and cached), parses it and
// adds it to the loaded archives.
std::shared_ptr<ArchiveLoad> open(const std::string& address, std::optional<int> version) {
    if (!address.starts_with(kFileScheme)) return failed("not a file address: " + address);
    const std::string path = address.substr(kFileScheme.size());
    const std::string name = fileName(path);
    Archives& all = archives();
    // Pruning before the name check lets an archive that was unloaded be opened again.
    all.prune();
    for (const LoadedArchive& entry : all.loaded)
        if (entry.archive->name() == name) return failed("an archive named " + name + " is already loaded");

    std::optional<std::string> text;
    if (version) {
        // On a hit the file is not read, so a changed file shows up only under another version or
        // after the cache is cleared.
        if (auto cached = all.cache.find({address, *version}); cached != all.cache.end())
            text = cached->second;
    }
    if (!text) text = Files::readText(path);
    if (!text) return failed("cannot read " + path);
    std::string error;
    auto archive = AssetArchive::parse(name, *text, error);
    if (!archive) return failed(error);
    // Stored only after a successful parse, so text that is not an archive never enters the cache
    // and the next attempt reads the file again.
    if (version) all.cache[{address, *version}] = *text;
    auto shared = std::make_shared<AssetArchive>(std::move(*archive));
    all.loaded.push_back({shared, version.has_value()});
    return std::make_shared<ArchiveLoad>(shared, "");
}
} // namespace

namespace AssetCache {
std::shared_ptr<ArchiveLoad> loadFromCacheOrDownload(const std::string& address, int version) {
    return open(address, version);
}

std::shared_ptr<ArchiveLoad> requestArchive(const std::string& address) {
    return open(address, std::nullopt);
}

std::vector<std::shared_ptr<AssetArchive>> loadedArchives() {
    archives().prune();
    std::vector<std::shared_ptr<AssetArchive>> list;
    for (const LoadedArchive& entry : archives().loaded)
        list.push_back(entry.archive);
    return list;
}

void reset() {
    // Callers may still hold these archives, so each is marked unloaded before the list lets go of
    // it.
    for (const LoadedArchive& entry : archives().loaded)
        entry.archive->unload();
    archives().loaded.clear();
    archives().cache.clear();
}

bool clearArchiveCache() {
    Archives& all = archives();
    all.prune();
    for (const LoadedArchive& entry : all.loaded)
        if (entry.throughCache) return false;
    all.cache.clear();
    return true;
}

std::shared_ptr<AsyncOperation> unloadUnusedAssets() {
    return std::make_shared<UnloadUnusedAssets>();
}

Routine cleanCacheAndUnusedAssets() {
    // A failed clear is only logged; the unload still goes ahead.
    if (!clearArchiveCache()) Log::info("Unable to clear cache");
    auto unload = unloadUnusedAssets();
    while (!unload->isDone())
        co_await nextFrame();
}
} // namespace AssetCache
