/*
 * Starts xdg-open as a separate process if the environment permits it. open checks the settings,
 * rejects unusable targets, spawns the child with its standard input on /dev/null and leaves
 * waiting for it to a detached thread.
 */
#include "platform/device/BrowserLauncher.h"

#include "platform/core/Log.h"
#include "platform/core/Settings.h"

#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace BrowserLauncher {
namespace {
bool allowed() {
    if (Settings::get("RODAVIA_NO_OPEN") == "1") return false;
    return !Settings::get("DISPLAY").empty() || !Settings::get("WAYLAND_DISPLAY").empty();
}
} // namespace

bool open(const std::string& target) {
    if (!allowed()) return false;
    // A leading '-' would be read by the opener as an option, not as a target.
    if (target.empty() || target.front() == '-') {
        Log::error("refused to open \"" + target + "\"");
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    // argv takes pointers to writable characters, hence the two local copies; they need to last
    // only until posix_spawnp returns.
    std::string program = "xdg-open";
    std::string argument = target;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    const int failed = posix_spawnp(&child, "xdg-open", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns the error number itself, so strerror gets that value and not errno.
    if (failed != 0) {
        Log::info("xdg-open not started: " + std::string(std::strerror(failed)));
        return false;
    }
    // Reap the opener when it ends, so no finished child lingers; nobody waits for it.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}
} // namespace BrowserLauncher
