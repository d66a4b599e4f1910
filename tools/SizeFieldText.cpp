/*
 * Checks the whole text a keystroke would leave, counting characters rather than bytes for the
 * limit.
 */
#include "tools/SizeFieldText.h"

#include "platform/core/Numbers.h"
#include "platform/core/Utf8.h"

namespace SizeFieldText {
namespace {
constexpr size_t kLength = 8;
}

std::string check(std::string_view next) {
    return utf8::length(next) <= kLength && Numbers::isTypedDecimal(next, ".") ? "" : kRefused;
}
} // namespace SizeFieldText
