#pragma once
#include <optional>
#include <string>
#include <string_view>

// Locale-independent number text: "." is always the decimal separator.
namespace Numbers {
// General decimal form of a single-precision value: rounded to 7 significant digits (also from
// 10,000,000 on, so 123456789 reads 123456800), no exponent, no trailing zeros or point, never "-0".
std::string formatGeneral(float value);
// Parses the whole text as a decimal number (blanks around it allowed); nullopt otherwise.
std::optional<float> parseFloat(std::string_view text);
std::optional<double> parseDouble(std::string_view text);
std::optional<long long> parseInt(std::string_view text);
// Rounds to a whole number: an exact half to the even neighbour, any other value as
// floor(v + 0.5) (ceil(v - 0.5) below zero) with the addition in single precision.
float roundHalfEven(float value);
// Whether a text is an unsigned decimal number as it is being typed: digits with at most one
// decimal separator (any one character of `separators`) and, when `groups` is set, "," between
// groups of three digits of the whole part ("1,234.5"). The start of such a number counts too: the
// empty text, "1,23", "12." and "." are taken; "-1", "1.2.3", "1,2.5" and "1234,5" are not.
bool isTypedDecimal(std::string_view text, std::string_view separators, bool groups = false);
} // namespace Numbers
