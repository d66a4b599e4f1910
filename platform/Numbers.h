#pragma once
#include <optional>
#include <string>
#include <string_view>

// Locale-independent number text: "." is always the decimal separator.
namespace Numbers {
// General decimal form of a single-precision value: at most 7 significant digits, no exponent,
// no trailing zeros or point, never "-0".
std::string formatGeneral(float value);
// Parses the whole text as a decimal number (blanks around it allowed); nullopt otherwise.
std::optional<float> parseFloat(std::string_view text);
std::optional<double> parseDouble(std::string_view text);
std::optional<long long> parseInt(std::string_view text);
// Rounds half to even in single precision.
float roundHalfEven(float value);
} // namespace Numbers
