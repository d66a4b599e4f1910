#include "platform/core/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Numbers {
namespace {
std::string_view trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    return text;
}

template <class T> std::optional<T> parse(std::string_view text) {
    text = trim(text);
    if (text.empty()) return std::nullopt;
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>)
        if (!std::isfinite(value)) return std::nullopt;
    return value;
}
} // namespace

std::string formatGeneral(float value) {
    if (!std::isfinite(value)) return "0";
    // The float's own value rounded to seven significant digits: "d.dddddde±x".
    char buf[32];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 6);
    if (ec != std::errc()) return "0";
    const std::string_view scientific(buf, static_cast<size_t>(end - buf));
    const size_t e = scientific.find('e');
    const bool negative = scientific.front() == '-';
    std::string digits;
    for (const char c : scientific.substr(0, e))
        if (c >= '0' && c <= '9') digits += c;
    int exponent = 0;
    std::string_view exponentText = scientific.substr(e + 1);
    if (exponentText.front() == '+') exponentText.remove_prefix(1);
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);

    // Written out without an exponent: the point goes after exponent + 1 digits.
    const int whole = exponent + 1;
    std::string text;
    if (whole <= 0)
        text = "0." + std::string(static_cast<size_t>(-whole), '0') + digits;
    else if (whole >= static_cast<int>(digits.size()))
        text = digits + std::string(static_cast<size_t>(whole) - digits.size(), '0');
    else
        text = digits.substr(0, static_cast<size_t>(whole)) + "." + digits.substr(static_cast<size_t>(whole));
    // Trailing zeros and a trailing point go; "-0" reads "0".
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    if (text == "0") return text;
    return negative ? "-" + text : text;
}

std::optional<float> parseFloat(std::string_view text) {
    return parse<float>(text);
}
std::optional<double> parseDouble(std::string_view text) {
    return parse<double>(text);
}
std::optional<long long> parseInt(std::string_view text) {
    return parse<long long>(text);
}

float roundHalfEven(float value) {
    // The whole and fractional parts are exact for every float; only an exact half goes to the
    // even neighbour, every other value is floor(v + 0.5) (ceil(v - 0.5) below zero) with the
    // addition in single precision.
    const float whole = std::trunc(value);
    const float fraction = value - whole;
    const bool even = std::fmod(whole, 2.0f) == 0;
    if (fraction == 0.5f) return even ? whole : whole + 1;
    if (fraction == -0.5f) return even ? whole : whole - 1;
    if (value >= 0) {
        const float raised = value + 0.5f;
        return std::floor(raised);
    }
    const float lowered = value - 0.5f;
    return std::ceil(lowered);
}

bool isTypedDecimal(std::string_view text, std::string_view separators, bool groups) {
    bool separated = false; // the decimal separator has been typed
    bool grouped = false;   // a "," between groups has been typed
    int group = 0;          // digits of the whole part since its start or its last ","
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            if (grouped && !separated && group == 3) return false;
            ++group;
        } else if (separators.find(c) != std::string_view::npos) {
            if (separated || (grouped && group != 3)) return false;
            separated = true;
        } else if (c == ',' && groups) {
            if (separated || group == 0 || group > 3 || (grouped && group != 3)) return false;
            grouped = true;
            group = 0;
        } else {
            return false;
        }
    }
    return true;
}
} // namespace Numbers
