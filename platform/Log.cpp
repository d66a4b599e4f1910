#include "platform/Log.h"

#include "platform/Settings.h"

#include <cstdio>
#include <fcntl.h>
#include <iostream>
#include <unistd.h>

namespace Log {
namespace {
Capture* activeCapture = nullptr;
bool quiet() {
    return Settings::get("RODAVIA_LOG_QUIET") == "1";
}
} // namespace

void write(std::string_view line) {
    if (activeCapture) activeCapture->lines_.emplace_back(line);
    if (!quiet()) std::cerr << line << '\n';
    const std::string file = Settings::get("RODAVIA_LOG");
    if (!file.empty()) {
        // The log names the seller, so its copy is readable by the owner only.
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        if (fd >= 0) {
            const std::string whole = std::string(line) + '\n';
            [[maybe_unused]] const ssize_t put = ::write(fd, whole.data(), whole.size());
            ::close(fd);
        }
    }
}

void info(std::string_view line) {
    write(line);
}

void error(std::string_view text) {
    write("ERROR: " + std::string(text));
}

Capture::Capture() {
    activeCapture = this;
}
Capture::~Capture() {
    if (activeCapture == this) activeCapture = nullptr;
}

bool Capture::contains(std::string_view fragment) const {
    for (const auto& line : lines_)
        if (line.find(fragment) != std::string::npos) return true;
    return false;
}
} // namespace Log
