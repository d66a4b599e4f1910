#pragma once
#include <string>
#include <string_view>

// Unicode-aware case changes of UTF-8 text by Spanish rules (ICU): "MÉXICO" → "méxico".
namespace TextCase {
std::string lower(std::string_view text);
} // namespace TextCase
