#include "platform/pictures/PictureCache.h"

#include "platform/core/FrameHooks.h"

#include "platform/pictures/ImageHeader.h"
#include "platform/pictures/PictureWorker.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unordered_map>
#include <utility>
#include <vector>

namespace PictureCache {
namespace {
enum class State { idle, queued, ready, failed };

// An area of a picture still to come, filled when the picture arrives.
struct PendingArea {
    std::weak_ptr<Texture> area;
};

struct Entry {
    std::string key;
    std::vector<std::string> paths; // the file, or the files of which the first that exists
    std::shared_ptr<Texture> texture;
    State state = State::idle;
    bool sized = false;                  // the texture has the file's own size, not the size the caller gave
    bool lookedUp = true;                // the file was found in the frame that asked (a single path)
    bool missing = false;                // the worker found no file at any of the paths
    int scaleWidth = 0, scaleHeight = 0; // decoded scaled to this size; 0: the file's own size
    int cropWidth = 0, cropHeight = 0;   // kept as its lower-left area of this size; 0: whole
    std::size_t estimate = 0;            // the pixel bytes the texture's size promises
    long lastUse = 0;
    std::vector<PendingArea> areas;
};

// Everything below is used on the interface thread only; the worker has its own lock.
struct Cache {
    std::unordered_map<std::string, std::unique_ptr<Entry>> byKey;
    std::unordered_map<const Texture*, Entry*> byTexture;
    std::size_t decoded = 0; // pixel bytes of the ready pictures
    std::size_t queued = 0;  // estimated pixel bytes of the pictures being decoded
    int decoding = 0;        // the pictures being decoded
    std::size_t cap = 64u * 1024 * 1024;
    long tick = 0;
    long generation = 0; // bumped when content files are written
    bool settled = true;
    PictureWorker worker; // last member: destroyed (and joined) first
};

Cache& cache() {
    static Cache instance;
    return instance;
}

// The key of a file: its path, modification time and size (from one stat), and the name asked
// for; nothing when there is no such file.
std::optional<std::string> fileKey(const std::string& path, const std::string& name) {
    struct stat file {};
    if (::stat(path.c_str(), &file) != 0 || !S_ISREG(file.st_mode)) return std::nullopt;
    return path + '\n' + std::to_string(file.st_mtim.tv_sec) + '.' + std::to_string(file.st_mtim.tv_nsec) +
           '\n' + std::to_string(file.st_size) + '\n' + name;
}

std::size_t pixelBytes(int width, int height) {
    return static_cast<std::size_t>(std::max(width, 0)) * static_cast<std::size_t>(std::max(height, 0)) * 4;
}

void queue(Entry& entry, bool first) {
    Cache& c = cache();
    entry.state = State::queued;
    c.queued += entry.estimate;
    ++c.decoding;
    c.worker.push({PictureWorker::Kind::decode, entry.key, entry.paths, entry.texture->name, entry.scaleWidth,
                   entry.scaleHeight},
                  first);
}

// The file's own size replaces the one the texture was made with.
void resize(Entry& entry, ImageHeader::Size size) {
    Cache& c = cache();
    if (entry.cropWidth > 0)
        size = {std::min(size.width, entry.cropWidth), std::min(size.height, entry.cropHeight)};
    const std::size_t estimate = pixelBytes(size.width, size.height);
    if (entry.state == State::queued) c.queued = c.queued - std::min(c.queued, entry.estimate) + estimate;
    entry.estimate = estimate;
    entry.texture->width = size.width;
    entry.texture->height = size.height;
    entry.sized = true;
}

void fail(Entry& entry, bool missing) {
    entry.state = State::failed;
    entry.missing = missing;
    entry.areas.clear();
}

void copyArea(const Texture& picture, Texture& area) {
    area.width = std::min(area.width, picture.width);
    area.height = std::min(area.height, picture.height);
    area.rgba.resize(static_cast<std::size_t>(area.width) * static_cast<std::size_t>(area.height) * 4);
    const int top = picture.height - area.height;
    for (int y = 0; y < area.height; ++y)
        std::copy_n(
            &picture.rgba[static_cast<std::size_t>(top + y) * static_cast<std::size_t>(picture.width) * 4],
            static_cast<std::size_t>(area.width) * 4,
            &area.rgba[static_cast<std::size_t>(y) * static_cast<std::size_t>(area.width) * 4]);
}

void handOver(Entry& entry, std::optional<Texture> picture, bool missing) {
    Cache& c = cache();
    if (picture && entry.cropWidth > 0 &&
        (picture->width > entry.cropWidth || picture->height > entry.cropHeight)) {
        Texture cut{picture->name, entry.cropWidth, entry.cropHeight, {}};
        copyArea(*picture, cut);
        picture = std::move(cut);
    }
    if (picture) resize(entry, {picture->width, picture->height});
    c.queued -= std::min(c.queued, entry.estimate);
    --c.decoding;
    if (!picture) return fail(entry, missing);
    Texture& texture = *entry.texture;
    texture.rgba = std::move(picture->rgba);
    entry.state = State::ready;
    entry.lastUse = c.tick;
    c.decoded += texture.rgba.size();
    for (const PendingArea& pending : entry.areas)
        if (auto area = pending.area.lock()) copyArea(texture, *area);
    entry.areas.clear();
}

void forget(Entry& entry) {
    Cache& c = cache();
    c.byTexture.erase(entry.texture.get());
    c.byKey.erase(entry.key); // destroys the entry
}

// Beyond the cap, the pictures drawn longest ago give their pixels back (or are forgotten when
// nothing shows them); pictures drawn in the last frame stay.
void keepWithinCap() {
    Cache& c = cache();
    while (c.decoded > c.cap) {
        Entry* oldest = nullptr;
        for (auto& [key, entry] : c.byKey)
            if (entry->state == State::ready && entry->lastUse < c.tick - 1 &&
                (oldest == nullptr || entry->lastUse < oldest->lastUse))
                oldest = entry.get();
        if (oldest == nullptr) return;
        c.decoded -= std::min(c.decoded, oldest->texture->rgba.size());
        if (oldest->texture.use_count() == 1) {
            forget(*oldest);
            continue;
        }
        oldest->texture->rgba.clear();
        oldest->texture->rgba.shrink_to_fit();
        oldest->state = State::idle;
    }
}

// A size read ahead for a picture not decoded yet; a file whose header does not read never shows.
void sizeRead(Entry& entry, std::optional<ImageHeader::Size> size, bool missing) {
    if (entry.sized || entry.state == State::failed) return;
    if (size)
        resize(entry, *size);
    else if (entry.state == State::idle)
        fail(entry, missing); // a decode in flight tells for itself
}

Entry* entryOf(const Texture& picture) {
    Cache& c = cache();
    const auto found = c.byTexture.find(&picture);
    return found != c.byTexture.end() ? found->second : nullptr;
}

Sprite cached(const std::string& key) {
    Cache& c = cache();
    const auto found = c.byKey.find(key);
    return found != c.byKey.end() ? found->second->texture : Sprite();
}

// How an entry is made: its files, whether its size is known, whether it is decoded scaled.
struct Making {
    std::vector<std::string> paths;
    ImageHeader::Size size;
    bool sized = false;
    bool lookedUp = true;
    bool scaled = false;
};

Sprite add(const std::string& key, const std::string& name, Making making) {
    Cache& c = cache();
    auto entry = std::make_unique<Entry>();
    entry->key = key;
    entry->paths = std::move(making.paths);
    const ImageHeader::Size size = making.size;
    entry->texture = std::make_shared<Texture>(Texture{name, size.width, size.height, {}});
    entry->sized = making.sized;
    entry->lookedUp = making.lookedUp;
    if (making.scaled) {
        entry->scaleWidth = size.width;
        entry->scaleHeight = size.height;
    }
    entry->estimate = pixelBytes(size.width, size.height);
    entry->lastUse = c.tick;
    // Pictures are decoded ahead while they fit under the cap; the others when first drawn, their
    // size read ahead when it is not known.
    if (c.decoded + c.queued + entry->estimate <= c.cap)
        queue(*entry, false);
    else if (!entry->sized)
        c.worker.push({PictureWorker::Kind::size, key, entry->paths, name}, false);
    Sprite sprite = entry->texture;
    c.byTexture.emplace(entry->texture.get(), entry.get());
    c.byKey.emplace(key, std::move(entry));
    return sprite;
}
} // namespace

Sprite request(const std::string& path, const std::string& name) {
    const auto key = fileKey(path, name);
    if (!key) return {};
    if (Sprite known = cached(*key)) return known;
    const auto size = ImageHeader::readFile(path);
    return size ? add(*key, name, {{path}, *size, true}) : Sprite();
}

Sprite request(const std::string& path, const std::string& name, int width, int height) {
    const auto key = fileKey(path, name);
    if (!key) return {};
    if (Sprite known = cached(*key)) return known;
    return add(*key, name, {{path}, {width, height}, false});
}

Sprite requestScaled(const std::string& path, const std::string& name, int width, int height) {
    const auto key = fileKey(path, name);
    if (!key || width < 1 || height < 1) return {};
    const std::string scaledKey = *key + '\n' + std::to_string(width) + 'x' + std::to_string(height);
    if (Sprite known = cached(scaledKey)) return known;
    return add(scaledKey, name, {{path}, {width, height}, true, true, true});
}

Sprite requestFirst(std::vector<std::string> paths, const std::string& name, int width, int height) {
    if (paths.empty()) return {};
    std::string key = "first\n" + std::to_string(cache().generation) + '\n' + name;
    for (const std::string& path : paths)
        key += '\n' + path;
    if (Sprite known = cached(key)) return known;
    return add(key, name, {std::move(paths), {width, height}, false, false});
}

void filesChanged() {
    ++cache().generation;
}

Sprite lowerLeftArea(const Sprite& picture, int width, int height) {
    if (!picture) return picture;
    Entry* entry = entryOf(*picture);
    // The size decides whether the area is the picture itself, so it is read now when the
    // worker has not read it yet: an area of its own would hold a copy of the whole picture.
    // A picture whose file the worker looks for is not read here: the frame makes no file access.
    if (entry != nullptr && !entry->sized && entry->lookedUp)
        sizeRead(*entry, ImageHeader::readFile(entry->paths.front()), false);
    if (entry != nullptr && entry->missing) return {}; // no file: the image stays empty
    // Of a picture the worker has not sized yet, an area that covers the size it was asked at is
    // the picture itself, kept as that area once its size is known: every card and row cuts the
    // same area of a product picture, and none holds a copy of it.
    if (entry != nullptr && !entry->sized && entry->state != State::failed && width >= picture->width &&
        height >= picture->height &&
        (entry->cropWidth == 0 || (entry->cropWidth == width && entry->cropHeight == height))) {
        entry->cropWidth = width;
        entry->cropHeight = height;
        return picture;
    }
    const bool sized = entry == nullptr || entry->sized;
    if (sized && picture->width <= width && picture->height <= height) return picture;
    // Of a picture whose size is not known (its header does not read), the area asked for.
    auto area = std::make_shared<Texture>(Texture{picture->name,
                                                  sized ? std::min(width, picture->width) : width,
                                                  sized ? std::min(height, picture->height) : height,
                                                  {}});
    if (ready(*picture)) {
        copyArea(*picture, *area);
        return area;
    }
    if (entry == nullptr || entry->state == State::failed) return area;
    entry->areas.push_back({area});
    if (entry->state == State::idle) queue(*entry, true);
    return area;
}

bool ready(const Texture& picture) {
    return picture.width > 0 && picture.height > 0 &&
           picture.rgba.size() ==
               static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height) * 4;
}

void deliver() {
    Cache& c = cache();
    ++c.tick;
    for (PictureWorker::Finished& done : c.worker.take(c.settled)) {
        const auto found = c.byKey.find(done.key);
        if (found == c.byKey.end()) continue;
        Entry& entry = *found->second;
        if (done.kind == PictureWorker::Kind::size)
            sizeRead(entry, done.size, done.missing);
        else if (entry.state == State::queued)
            handOver(entry, std::move(done.picture), done.missing);
    }
    keepWithinCap();
}

namespace {
// Pictures decoded since the last frame show from the next one.
[[maybe_unused]] const bool registered = FrameHooks::add({FrameStage::Pictures, nullptr, [] { deliver(); }});
} // namespace

bool decoding() {
    return cache().decoding > 0;
}

void drawn(const Texture& picture) {
    Entry* entry = entryOf(picture);
    if (entry == nullptr) return;
    entry->lastUse = cache().tick;
    if (entry->state == State::idle) queue(*entry, true);
}

void setSettled(bool settled) {
    cache().settled = settled;
}

bool settled() {
    return cache().settled;
}

void setMemoryCap(std::size_t bytes) {
    cache().cap = bytes;
}

std::size_t memoryInUse() {
    return cache().decoded;
}

void reset() {
    Cache& c = cache();
    c.worker.clear();
    c.byTexture.clear();
    c.byKey.clear();
    c.decoded = 0;
    c.queued = 0;
    c.decoding = 0;
    c.tick = 0;
}
} // namespace PictureCache
