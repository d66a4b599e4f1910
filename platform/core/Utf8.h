#pragma once
#include <string>
#include <string_view>
#include <vector>

// Small UTF-8 helpers; invalid bytes decode as U+FFFD and never throw.
namespace utf8 {
std::vector<char32_t> decode(std::string_view text);
std::string encode(char32_t c);
size_t length(std::string_view text);
} // namespace utf8
