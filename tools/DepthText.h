#pragma once
#include <optional>
#include <string>
#include <string_view>

// The current tread depth as the seller types it: digits and one decimal separator, "," or ".",
// in every country ("0,5" is half a millimetre), at most 6 characters.
namespace DepthText {
// Given the text a keystroke would make: the warning that refuses it, or nothing.
std::string check(std::string_view next);
// The depth a typed text stands for, "," read as the decimal point; nothing when it is no number.
std::optional<float> read(std::string_view typed);

inline constexpr const char* kRefused =
    "La profundidad solo admite números y una coma o un punto decimal, hasta 6 caracteres.";
} // namespace DepthText
