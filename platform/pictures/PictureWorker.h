#pragma once
#include "platform/pictures/ImageHeader.h"
#include "platform/pictures/Texture.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// Reads picture files off the interface thread for the picture cache. A size job reads the
// file's header, a decode job its pixels (at the file's own size, or scaled to the size the job
// gives); the size jobs, quick and wanted before any card is cut, go before every decode job, and
// each kind runs in the order asked. A job names one file, or several of which the first that
// exists is read, so that the interface thread need not look for it. The worker touches no
// texture that anything shows: what it finishes waits until taken.
class PictureWorker {
public:
    enum class Kind { size, decode };
    struct Job {
        Kind kind = Kind::decode;
        std::string key;
        std::vector<std::string> paths; // the first that is a file is read
        std::string name;
        int width = 0, height = 0; // a decode scaled to this size; 0: the file's own size
    };
    struct Finished {
        Kind kind = Kind::decode;
        std::string key;
        bool missing = false;                  // none of the job's paths is a file
        std::optional<ImageHeader::Size> size; // a size job's result; nothing when unreadable
        std::optional<Texture> picture;        // a decode job's pixels; nothing when unreadable
    };

    PictureWorker() = default;
    PictureWorker(const PictureWorker&) = delete;
    PictureWorker& operator=(const PictureWorker&) = delete;
    ~PictureWorker();

    // `first`: before the jobs of its kind already waiting.
    void push(Job job, bool first);
    // The jobs finished so far; with `settle`, first waits until every job is done.
    std::vector<Finished> take(bool settle);
    // Drops the waiting jobs and what is finished, after the job in hand is done.
    void clear();

private:
    void run();
    static Finished work(Job job);
    std::deque<Job>& queueOf(Kind kind) { return kind == Kind::size ? sizes_ : decodes_; }
    bool waiting() const { return !sizes_.empty() || !decodes_.empty(); }

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<Job> sizes_, decodes_;
    std::vector<Finished> finished_;
    int busy_ = 0;
    bool stop_ = false;
    std::thread thread_;
};
