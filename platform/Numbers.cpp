/*
 * Turns numbers into text with std::to_chars and reads them back with std::from_chars. The three
 * parse functions share one template, which accepts the whole text or gives nullopt.
 */
#include "platform/Numbers.h"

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
    // from_chars takes no leading plus, so one is dropped here: "+5" reads 5, while "+ 5" is
    // refused.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    return text;
}

template <class T> std::optional<T> parse(std::string_view text) {
    text = trim(text);
    if (text.empty()) return std::nullopt;
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Stopping short of the end refuses "12abc"; a value out of the type's range sets ec.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    // from_chars also reads "inf" and "nan", which are refused here.
    if constexpr (std::is_floating_point_v<T>)
        if (!std::isfinite(value)) return std::nullopt;
    return value;
}
} // namespace

std::string formatGeneral(float value) {
    if (!std::isfinite(value)) return "0";
    const double v = static_cast<double>(value);
    int decimals = 6;
    // 1234.5 has floor(log10) 3, so it gets 3 decimals: "1234.500", later "1234.5". The smallest
    // float gets 51, which still fits in buf.
    if (v != 0) decimals = std::max(0, 6 - static_cast<int>(std::floor(std::log10(std::fabs(v)))));
    // Round to 7 significant digits of the float itself, not of its double expansion.
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    if (ec != std::errc()) return "0";
    // Trailing zeros and a trailing point go; "-0" reads "0".
    char* last = end;
    // Without a point the zeros count: 1000000 has no decimals and must keep them.
    if (std::find(buf, end, '.') != end) {
        while (last > buf && last[-1] == '0')
            --last;
        if (last > buf && last[-1] == '.') --last;
    }
    const std::string_view text(buf, static_cast<size_t>(last - buf));
    return text == "-0" ? std::string("0") : std::string(text);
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
    // nearbyint follows the current rounding mode, by default to even: 2.5 gives 2, 3.5 gives 4.
    return std::nearbyint(value);
}
} // namespace Numbers
