#pragma once
#include <future>
#include <string>

// The removal of the temporary files that stopped writes left in the storage folder, run on a
// worker so that no frame walks the storage tree. Writes of this process may go on meanwhile:
// their own temporary files are never taken (Files::removeLeftovers).
class LeftoverSweep {
public:
    // Starts the removal below `folder`, unless one is still running.
    static void start(const std::string& folder);
    // Whether no removal is running (also when none was started).
    static bool done();

private:
    static inline std::future<void> running_;
};
