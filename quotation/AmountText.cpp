/*
 * Turns amounts into money text and back. formatPlain gets the rounded cents as a digit string
 * from centDigits, splits off the last two and groups the rest, so rounding is done on decimal
 * digits rather than in binary arithmetic. parse undoes the "$" and "," of format.
 */
#include "quotation/AmountText.h"

#include "platform/core/Numbers.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace AmountText {
namespace {
std::string withoutChars(std::string_view text, std::string_view removed) {
    std::string kept;
    for (char c : text)
        if (removed.find(c) == std::string_view::npos) kept.push_back(c);
    return kept;
}

// The digits of |value| in cents, reduced to 15 significant digits and rounded half away from
// zero, as a decimal text without leading zeros ("0" for zero).
std::string centDigits(double value) {
    // Fourteen decimals in scientific form make 15 significant digits. 1.005, stored slightly
    // below that value, becomes 1.00500000000000e+00: three digits are kept, the next is 5, and
    // the result is "101" cents.
    char buf[64];
    const auto [end, ec] =
        std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
    if (ec != std::errc()) return "0";
    const std::string_view text(buf, static_cast<size_t>(end - buf));
    const size_t e = text.find('e');
    std::string digits;
    for (char c : text.substr(0, e))
        if (c != '.') digits.push_back(c);
    const int exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
    // The number is 0.d1d2...d15 x 10^(exponent + 1); keep the digits down to the cents.
    const int kept = exponent + 1 + 2;
    // Values under 0.001 end here. From 0.001 up to 0.01 no digit is kept, but the first one still
    // decides: 0.007 rounds to "1", 0.004 to "0".
    if (kept < 0) return "0";
    std::string cents;
    if (kept >= static_cast<int>(digits.size())) {
        cents = digits + std::string(static_cast<size_t>(kept) - digits.size(), '0');
    } else {
        cents = digits.substr(0, static_cast<size_t>(kept));
        if (digits[static_cast<size_t>(kept)] >= '5') {
            // Carries through trailing nines: 9.996 keeps "999", the 6 turns it into "000", and
            // the inserted 1 gives "1000", which is 10.00.
            int i = static_cast<int>(cents.size()) - 1;
            for (; i >= 0 && cents[static_cast<size_t>(i)] == '9'; --i)
                cents[static_cast<size_t>(i)] = '0';
            if (i < 0)
                cents.insert(cents.begin(), '1');
            else
                ++cents[static_cast<size_t>(i)];
        }
    }
    const size_t first = cents.find_first_not_of('0');
    return first == std::string::npos ? "0" : cents.substr(first);
}

std::string grouped(std::string_view whole) {
    std::string text;
    for (size_t i = 0; i < whole.size(); ++i) {
        // A comma goes in wherever a multiple of three digits is left: "1234567" gets one before
        // the 2 and one before the 5.
        if (i > 0 && (whole.size() - i) % 3 == 0) text.push_back(',');
        text.push_back(whole[i]);
    }
    return text;
}
} // namespace

std::string formatPlain(double value) {
    if (!std::isfinite(value)) return "0.00";
    std::string cents = centDigits(value);
    // At least three digits are needed to have a whole part: "5" becomes "005" and reads 0.05.
    if (cents.size() < 3) cents.insert(0, 3 - cents.size(), '0');
    const std::string whole = cents.substr(0, cents.size() - 2);
    const bool zero = cents.find_first_not_of('0') == std::string::npos;
    // The sign depends on the rounded cents, so -0.004 gives "0.00" without a minus.
    return (value < 0 && !zero ? "-" : "") + grouped(whole) + "." + cents.substr(cents.size() - 2);
}

std::string format(double value) {
    return "$" + formatPlain(value);
}

std::optional<double> parse(std::string_view text) {
    return Numbers::parseDouble(withoutChars(text, ",$"));
}

std::optional<double> parseGrouped(std::string_view text) {
    return Numbers::parseDouble(withoutChars(text, ","));
}
} // namespace AmountText
