/*
 * Runs one removal at a time on a worker, with a single future shared by the whole program.
 */
#include "platform/core/LeftoverSweep.h"

#include "platform/core/Files.h"
#include "platform/core/Finished.h"
#include "platform/core/Log.h"

void LeftoverSweep::start(const std::string& folder) {
    // Replacing a future from std::async while its task runs would block the caller.
    if (!done()) return;
    running_ = std::async(std::launch::async, [folder] {
        if (const int removed = Files::removeLeftovers(folder); removed > 0)
            Log::info("removed " + std::to_string(removed) + " unfinished temporary files");
    });
}

bool LeftoverSweep::done() {
    return !running_.valid() || finished(running_);
}
