/*
 * Checks and converts the typed depth; the length limit counts UTF-8 characters, not bytes.
 */
#include "tools/DepthText.h"

#include "platform/core/Numbers.h"
#include "platform/core/Utf8.h"

#include <algorithm>

namespace DepthText {
namespace {
constexpr size_t kLength = 6;
}

std::string check(std::string_view next) {
    return utf8::length(next) <= kLength && Numbers::isTypedDecimal(next, ".,") ? "" : kRefused;
}

std::optional<float> read(std::string_view typed) {
    std::string text(typed);
    // "0,5" becomes "0.5" here, the form handed to parseFloat.
    std::replace(text.begin(), text.end(), ',', '.');
    return Numbers::parseFloat(text);
}
} // namespace DepthText
