/*
 * Converts between UTF-8 text and code points. decode sorts lead bytes by their high bits and
 * gathers the continuation bytes, encode chooses the form by the size of the code point, and
 * length counts what decode yields, so a rejected byte counts as one.
 */
#include "platform/core/Utf8.h"

namespace utf8 {
std::vector<char32_t> decode(std::string_view text) {
    std::vector<char32_t> out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The number of continuation bytes to follow, or -1 for a byte that cannot start a
        // character.
        const int extra = lead < 0x80         ? 0
                          : (lead >> 5) == 6  ? 1
                          : (lead >> 4) == 14 ? 2
                          : (lead >> 3) == 30 ? 3
                                              : -1;
        // The mask keeps the lead's payload bits: 0xC3 & 0x1F is 3, and a following 0xA9 adds
        // 0x29, giving 0xE9 (é).
        char32_t c = extra <= 0 ? lead : (lead & (0x3F >> extra));
        // i + extra is the last index needed, so a sequence cut short by the end fails before the
        // loop reads past it.
        bool ok = extra >= 0 && i + static_cast<size_t>(extra) < text.size();
        for (int k = 1; ok && k <= extra; ++k) {
            const auto cont = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            ok = (cont >> 6) == 2;
            c = (c << 6) | (cont & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            // Skips one byte only, since the next one may start a valid character.
            ++i;
            continue;
        }
        out.push_back(c);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

std::string encode(char32_t c) {
    std::string s;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}

size_t length(std::string_view text) {
    return decode(text).size();
}
} // namespace utf8
