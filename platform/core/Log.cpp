#include "platform/core/Log.h"

#include "platform/core/Settings.h"

#include <cstdio>
#include <fcntl.h>
#include <iostream>
#include <mutex>
#include <unistd.h>

namespace Log {
namespace {
Capture* activeCapture = nullptr;
// Lines come from the interface thread and the platform's workers (network, pictures).
std::mutex writing;

bool quiet() {
    return Settings::get("RODAVIA_LOG_QUIET") == "1";
}

// The copy file stays open between lines; it is opened again only when the setting names another.
// The log names the seller, so its copy is readable by the owner only.
int copyFile() {
    static std::string openName;
    static int fd = -1;
    const std::string name = Settings::get("RODAVIA_LOG");
    if (name != openName) {
        if (fd >= 0) ::close(fd);
        fd = name.empty() ? -1 : ::open(name.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        openName = name;
    }
    return fd;
}
} // namespace

void write(std::string_view line) {
    const std::lock_guard lock(writing);
    if (activeCapture) activeCapture->lines_.emplace_back(line);
    if (!quiet()) std::cerr << line << '\n';
    // One whole line per write: each line is in the file as soon as it is written.
    if (const int fd = copyFile(); fd >= 0) {
        const std::string whole = std::string(line) + '\n';
        [[maybe_unused]] const ssize_t put = ::write(fd, whole.data(), whole.size());
    }
}

void info(std::string_view line) {
    write(line);
}

void error(std::string_view text) {
    write("ERROR: " + std::string(text));
}

Capture::Capture() {
    const std::lock_guard lock(writing);
    activeCapture = this;
}
Capture::~Capture() {
    const std::lock_guard lock(writing);
    if (activeCapture == this) activeCapture = nullptr;
}

bool Capture::contains(std::string_view fragment) const {
    for (const auto& line : lines_)
        if (line.find(fragment) != std::string::npos) return true;
    return false;
}
} // namespace Log
