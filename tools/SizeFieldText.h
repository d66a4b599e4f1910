#pragma once
#include <string>
#include <string_view>

// A size field of the toolbox as the seller types it: digits and one decimal point, at most 8
// characters, as the calculator reads the field ("2,5" is no size, so it is refused rather than
// read as 25).
namespace SizeFieldText {
// Given the text a keystroke would make: the warning that refuses it, or nothing.
std::string check(std::string_view next);

inline constexpr const char* kRefused =
    "La medida solo admite números y un punto decimal, hasta 8 caracteres.";
} // namespace SizeFieldText
