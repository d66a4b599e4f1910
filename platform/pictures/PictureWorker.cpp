/*
 * Runs jobs one at a time on a single thread and gathers their results for the owner to collect. A
 * pushed job wakes the loop in run, which works on it without the lock and then appends the
 * result. mutex_ guards the queues, the results, busy_ and stop_; wake_ tells the thread of work,
 * idle_ tells waiting callers that a job ended.
 */
#include "platform/pictures/PictureWorker.h"

#include "platform/core/Files.h"
#include "platform/pictures/ImageDecoder.h"

#include <algorithm>
#include <utility>

PictureWorker::~PictureWorker() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    // run tests stop_ before the queues, so waiting jobs are dropped and the join lasts at most
    // the job in hand.
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void PictureWorker::push(Job job, bool first) {
    {
        std::lock_guard lock(mutex_);
        if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
        std::deque<Job>& jobs = queueOf(job.kind);
        if (first)
            jobs.push_front(std::move(job));
        else
            jobs.push_back(std::move(job));
    }
    wake_.notify_one();
}

std::vector<PictureWorker::Finished> PictureWorker::take(bool settle) {
    std::unique_lock lock(mutex_);
    // busy_ covers a job that has left its queue but has no result yet; empty queues alone would
    // miss it.
    if (settle) idle_.wait(lock, [this] { return !waiting() && busy_ == 0; });
    return std::exchange(finished_, {});
}

void PictureWorker::clear() {
    std::unique_lock lock(mutex_);
    sizes_.clear();
    decodes_.clear();
    // The job in hand still appends its result, so finished_ is emptied only after this wait.
    idle_.wait(lock, [this] { return busy_ == 0; });
    finished_.clear();
}

void PictureWorker::run() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stop_ || waiting(); });
            if (stop_) return;
            std::deque<Job>& jobs = sizes_.empty() ? decodes_ : sizes_;
            job = std::move(jobs.front());
            jobs.pop_front();
            ++busy_;
        }
        Finished done = work(std::move(job));
        {
            std::lock_guard lock(mutex_);
            finished_.push_back(std::move(done));
            --busy_;
        }
        idle_.notify_all();
    }
}

PictureWorker::Finished PictureWorker::work(Job job) {
    Finished done{job.kind, std::move(job.key), false, std::nullopt, std::nullopt};
    // Only the first existing file is tried: if it does not decode, the result is empty with
    // missing still false.
    const auto path = std::find_if(job.paths.begin(), job.paths.end(), Files::isFile);
    if (path == job.paths.end()) {
        done.missing = true;
        return done;
    }
    if (job.kind == Kind::size) {
        done.size = ImageHeader::readFile(*path);
        return done;
    }
    if (const auto bytes = Files::readBytes(*path))
        done.picture = job.width > 0 && job.height > 0
                           ? ImageDecoder::decode(*bytes, job.width, job.height, job.name)
                           : ImageDecoder::decode(*bytes, job.name);
    return done;
}
