#pragma once
#include <optional>
#include <string>
#include <string_view>

// The one money format of the quotation, whatever the device's regional settings: "$", the
// value with "," between groups of three digits, "." and exactly two decimals ("$1,234.50",
// "$-1,234.50"). Read back by removing every "," and "$".
namespace AmountText {
// The value is reduced to 15 significant digits, then rounded to cents with halves away from
// zero; a value that rounds to zero, and one that is not a finite number, is "$0.00".
std::string format(double value);
// The same digits without the "$" ("1,234.50").
std::string formatPlain(double value);
// The number an amount text stands for; nothing when it is not a number once "," and "$" are
// removed (an empty text included).
std::optional<double> parse(std::string_view text);
// The number a text reads as once the "," between digit groups are removed.
std::optional<double> parseGrouped(std::string_view text);
} // namespace AmountText
