#include "platform/Log.h"

#include "platform/Settings.h"

#include <cstdio>
#include <fstream>
#include <iostream>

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
        std::ofstream out(file, std::ios::app);
        out << line << '\n';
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
