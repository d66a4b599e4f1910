#pragma once
#include "platform/core/Json.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Append-only record files of one JSON text per line (the analytics, share and browser
// stand-ins). Each line is appended with a single write, so lines never interleave.
namespace JsonLines {
// Appends `line` and a line break, creating the file and its folder when missing.
[[nodiscard]] bool append(const std::string& path, std::string_view line);
// Parses every line of the file; lines that do not parse are skipped with a log line.
// A missing file gives no records.
std::vector<std::shared_ptr<const JsonDocument>> read(const std::string& path);
} // namespace JsonLines
