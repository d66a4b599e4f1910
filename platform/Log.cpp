#include "platform/Log.h"

#include "platform/Settings.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <mutex>

namespace Log {
namespace {
Capture* activeCapture = nullptr;
// Lines come from the interface thread and the platform's workers (network, pictures).
std::mutex writing;

bool quiet() {
    return Settings::get("RODAVIA_LOG_QUIET") == "1";
}

// The copy file stays open between lines; it is opened again only when the setting names another.
std::ofstream* copyFile() {
    static std::string openName;
    static std::ofstream out;
    const std::string name = Settings::get("RODAVIA_LOG");
    if (name != openName) {
        if (out.is_open()) out.close();
        out.clear();
        openName = name;
        if (!name.empty()) out.open(name, std::ios::app);
    }
    return out.is_open() ? &out : nullptr;
}
} // namespace

void write(std::string_view line) {
    const std::lock_guard lock(writing);
    if (activeCapture) activeCapture->lines_.emplace_back(line);
    if (!quiet()) std::cerr << line << '\n';
    if (std::ofstream* out = copyFile()) {
        *out << line << '\n';
        out->flush(); // each line is in the file as soon as it is written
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
