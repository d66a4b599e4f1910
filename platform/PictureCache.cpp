/*
 * Hands out textures at once with the size from the file's header and fills in their pixels later,
 * so callers keep one pointer throughout. A request makes an entry and may queue it; the worker
 * thread decodes the file; deliver(), meant to run once a frame, moves finished pixels into the
 * entry's texture and then frees old ones beyond the memory cap. drawn() marks a picture as in use
 * and queues it again when its pixels are not there. An entry goes from idle to queued to ready or
 * failed, and back from ready to idle when its pixels are freed.
 */
#include "platform/PictureCache.h"

#include "platform/Files.h"
#include "platform/ImageDecoder.h"
#include "platform/ImageHeader.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

namespace PictureCache {
namespace {
namespace fs = std::filesystem;

// Holds copies of the strings, so the worker never reads an Entry.
struct Job {
    std::string key, path, name;
};
struct Finished {
    std::string key;
    std::optional<Texture> picture;
};

// Reads and decodes picture files in the order asked, off the interface thread. It touches no
// texture that anything shows: finished pictures wait in `finished` until taken.
class Worker {
public:
    ~Worker() {
        {
            // stop_ is set under the lock so that the worker cannot miss it between testing its
            // condition and going to sleep.
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        // Jobs still waiting are dropped, but a decode under way is finished before join returns.
        if (thread_.joinable()) thread_.join();
    }
    void push(Job job, bool first) {
        {
            std::lock_guard lock(mutex_);
            // The thread starts with the first job, so a program that queues no picture has none.
            if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
            if (first)
                jobs_.push_front(std::move(job));
            else
                jobs_.push_back(std::move(job));
        }
        wake_.notify_one();
    }
    // The pictures finished so far; with `settle`, first waits until every job is done.
    std::vector<Finished> take(bool settle) {
        std::unique_lock lock(mutex_);
        if (settle) idle_.wait(lock, [this] { return jobs_.empty() && busy_ == 0; });
        return std::exchange(finished_, {});
    }
    // Drops the waiting jobs, then waits for the decode under way before emptying `finished_`; in
    // the other order its result would slip in afterwards.
    void clear() {
        std::unique_lock lock(mutex_);
        jobs_.clear();
        idle_.wait(lock, [this] { return busy_ == 0; });
        finished_.clear();
    }

private:
    void run() {
        for (;;) {
            Job job;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
                if (stop_) return;
                job = std::move(jobs_.front());
                jobs_.pop_front();
                // Counted under the same lock that empties the queue, so take() and clear() cannot
                // see an empty queue and a zero count while a job is in hand.
                ++busy_;
            }
            // Decoding runs without the lock, so push() and an unsettled take() do not wait for
            // it.
            Finished done{std::move(job.key), decodeFile(job.path, job.name)};
            {
                std::lock_guard lock(mutex_);
                finished_.push_back(std::move(done));
                --busy_;
            }
            idle_.notify_all();
        }
    }
    static std::optional<Texture> decodeFile(const std::string& path, const std::string& name) {
        const auto bytes = Files::readBytes(path);
        // An unreadable file still yields a Finished without a picture, so its entry leaves the
        // queued state.
        if (!bytes) return std::nullopt;
        return ImageDecoder::decode(*bytes, name);
    }

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<Job> jobs_;
    std::vector<Finished> finished_;
    int busy_ = 0;
    bool stop_ = false;
    std::thread thread_;
};

enum class State { idle, queued, ready, failed };

// An area of a picture still to come, filled when the picture arrives.
struct PendingArea {
    // Weak, so an area that nobody holds any more is skipped rather than kept alive.
    std::weak_ptr<Texture> area;
};

struct Entry {
    std::string key, path;
    std::shared_ptr<Texture> texture;
    // Only idle entries are queued, which keeps a picture from being decoded twice at the same
    // time. A failed one is not tried again under the same key.
    State state = State::idle;
    std::size_t estimate = 0; // the pixel bytes the header's size promises
    long lastUse = 0;
    std::vector<PendingArea> areas;
};

// Everything below is used on the interface thread only; the worker has its own lock.
struct Cache {
    // Owns the entries; byTexture only points into them, so both maps must lose an entry together.
    std::unordered_map<std::string, std::unique_ptr<Entry>> byKey;
    std::unordered_map<const Texture*, Entry*> byTexture;
    std::size_t decoded = 0; // pixel bytes of the ready pictures
    std::size_t queued = 0;  // estimated pixel bytes of the pictures being decoded
    std::size_t cap = 64u * 1024 * 1024;
    long tick = 0;
    bool settled = true;
    Worker worker; // last member: destroyed (and joined) first
};

Cache& cache() {
    static Cache instance;
    return instance;
}

// The time and size are part of the key, so a changed file gets a new entry while holders of the
// old texture keep theirs. The name is too: one file asked for under two names has two textures.
std::optional<std::string> fileKey(const std::string& path, const std::string& name) {
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    if (ec) return std::nullopt;
    const auto modified = fs::last_write_time(path, ec);
    if (ec) return std::nullopt;
    return path + '\n' + std::to_string(modified.time_since_epoch().count()) + '\n' + std::to_string(size) +
           '\n' + name;
}

std::optional<ImageHeader::Size> headerSize(const std::string& path) {
    // A JPEG's size may sit after its metadata, so a generous head of the file is read.
    constexpr std::size_t kHead = 64 * 1024;
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::vector<std::uint8_t> head(kHead);
    file.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
    // A file shorter than the head is cut to the bytes read, so no zero padding reaches the header
    // reader.
    head.resize(static_cast<std::size_t>(file.gcount()));
    return ImageHeader::read(head);
}

void queue(Entry& entry, bool first) {
    Cache& c = cache();
    entry.state = State::queued;
    // Reserved until handOver() takes it back, so that requests made before the decode ends count
    // it against the cap.
    c.queued += entry.estimate;
    c.worker.push({entry.key, entry.path, entry.texture->name}, first);
}

// Copies the lower left corner into the area, first shrinking the area to the picture, since the
// decoded size may differ from the one the header gave.
void copyArea(const Texture& picture, Texture& area) {
    area.width = std::min(area.width, picture.width);
    area.height = std::min(area.height, picture.height);
    area.rgba.resize(static_cast<std::size_t>(area.width) * static_cast<std::size_t>(area.height) * 4);
    // Rows run from the top, so the lower part is the last rows: a picture 100 high and an area 30
    // high give top 70, rows 70 to 99.
    const int top = picture.height - area.height;
    for (int y = 0; y < area.height; ++y)
        std::copy_n(
            &picture.rgba[static_cast<std::size_t>(top + y) * static_cast<std::size_t>(picture.width) * 4],
            static_cast<std::size_t>(area.width) * 4,
            &area.rgba[static_cast<std::size_t>(y) * static_cast<std::size_t>(area.width) * 4]);
}

void handOver(Entry& entry, std::optional<Texture> picture) {
    Cache& c = cache();
    // The min keeps the unsigned total from wrapping below zero.
    c.queued -= std::min(c.queued, entry.estimate);
    if (!picture) {
        entry.state = State::failed;
        entry.areas.clear();
        return;
    }
    Texture& texture = *entry.texture;
    // The texture is filled in place, so every sprite already handed out shows the picture.
    texture.width = picture->width;
    texture.height = picture->height;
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
    // byTexture goes first: its key is read from the entry, which the next line destroys.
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
        // The total may stay above the cap when every ready picture was used too recently. At tick
        // 11, one last drawn at tick 10 stays and one from tick 9 can go.
        if (oldest == nullptr) return;
        c.decoded -= std::min(c.decoded, oldest->texture->rgba.size());
        // A count of one means that only the entry holds the texture.
        if (oldest->texture.use_count() == 1) {
            forget(*oldest);
            continue;
        }
        // The size stays and only the pixels go, so ready() turns false and the next drawn()
        // queues the file again. clear() alone would keep the memory.
        oldest->texture->rgba.clear();
        oldest->texture->rgba.shrink_to_fit();
        oldest->state = State::idle;
    }
}
} // namespace

// Gives an empty sprite when the file or its header cannot be read. A known file returns its
// texture without queueing anything, even if its pixels were freed.
Sprite request(const std::string& path, const std::string& name) {
    Cache& c = cache();
    const auto key = fileKey(path, name);
    if (!key) return {};
    if (auto found = c.byKey.find(*key); found != c.byKey.end()) return found->second->texture;
    const auto size = headerSize(path);
    if (!size) return {};
    auto entry = std::make_unique<Entry>();
    entry->key = *key;
    entry->path = path;
    entry->texture = std::make_shared<Texture>(Texture{name, size->width, size->height, {}});
    // Four bytes a pixel: 2048 x 2048 makes 16 MiB, so four such pictures fill the default cap of
    // 64 MiB.
    entry->estimate = static_cast<std::size_t>(size->width) * static_cast<std::size_t>(size->height) * 4;
    entry->lastUse = c.tick;
    // Pictures are decoded ahead while they fit under the cap; the others when first drawn.
    if (c.decoded + c.queued + entry->estimate <= c.cap) queue(*entry, false);
    Sprite sprite = entry->texture;
    c.byTexture.emplace(entry->texture.get(), entry.get());
    c.byKey.emplace(*key, std::move(entry));
    return sprite;
}

Sprite lowerLeftArea(const Sprite& picture, int width, int height) {
    // A picture that already fits is returned itself, not a copy.
    if (!picture || (picture->width <= width && picture->height <= height)) return picture;
    auto area = std::make_shared<Texture>(
        Texture{picture->name, std::min(width, picture->width), std::min(height, picture->height), {}});
    if (ready(*picture)) {
        // The area has pixels of its own, so it outlives the freeing of the picture's; they are
        // not counted in `decoded`.
        copyArea(*picture, *area);
        return area;
    }
    Cache& c = cache();
    if (auto found = c.byTexture.find(picture.get()); found != c.byTexture.end()) {
        Entry& entry = *found->second;
        if (entry.state == State::failed) return area;
        // Noted before queueing and filled by handOver(); until then the area has its size but no
        // pixels.
        entry.areas.push_back({area});
        if (entry.state == State::idle) queue(entry, true);
    }
    return area;
}

bool ready(const Texture& picture) {
    return picture.width > 0 && picture.height > 0 &&
           picture.rgba.size() ==
               static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height) * 4;
}

void deliver() {
    Cache& c = cache();
    // The tick moves on before results are taken, so pictures arriving now carry the new tick and
    // survive keepWithinCap() below.
    ++c.tick;
    for (Finished& done : c.worker.take(c.settled))
        if (auto found = c.byKey.find(done.key);
            found != c.byKey.end() && found->second->state == State::queued)
            handOver(*found->second, std::move(done.picture));
    keepWithinCap();
}

void drawn(const Texture& picture) {
    Cache& c = cache();
    const auto found = c.byTexture.find(&picture);
    // Textures from elsewhere, areas included, are not in the map and are ignored.
    if (found == c.byTexture.end()) return;
    Entry& entry = *found->second;
    entry.lastUse = c.tick;
    // Goes to the front of the queue, ahead of pictures decoded in advance.
    if (entry.state == State::idle) queue(entry, true);
}

// When settled, deliver() blocks until every queued picture is decoded; otherwise pictures appear
// in whichever later frame finds them finished.
void setSettled(bool settled) {
    cache().settled = settled;
}

// A lower cap frees nothing by itself; the next deliver() does.
void setMemoryCap(std::size_t bytes) {
    cache().cap = bytes;
}

std::size_t memoryInUse() {
    return cache().decoded;
}

void reset() {
    Cache& c = cache();
    // Must come before the maps are emptied and the counts zeroed: it ends the decode under way
    // and drops its result. The cap and the settled flag are kept.
    c.worker.clear();
    c.byTexture.clear();
    c.byKey.clear();
    c.decoded = 0;
    c.queued = 0;
    c.tick = 0;
}
} // namespace PictureCache
