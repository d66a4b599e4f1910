#pragma once
#include "platform/text/TextLayout.h"

#include <string_view>

// Text laid out inside a box. At the asked font size when it fits; otherwise at the largest
// smaller size, down to three quarters of the asked one, at which it fits; otherwise at that
// smallest size, cut to the lines that fit, the last one shown ending in an ellipsis. A line fits
// when it is no wider than the box; the lines fit when the box holds them down to the last line's
// glyphs (its spare leading may stand out of the box).
struct TextFit {
    TextLayout layout;
    int fontSize = 0;
    bool shrunk = false;
    bool cut = false;

    static TextFit fit(std::string_view text, int fontSize, bool bold, bool wrap, bool richText, float width,
                       float height);
    // Whether a layout at a font size fits a box, in the sense above.
    static bool fits(const TextLayout& layout, int fontSize, float width, float height);
    // The smallest size text of a font size may shrink to.
    static int smallestSize(int fontSize);
    // What a box must leave around its lines vertically at a font size: the leading of the last line.
    static float spareLeading(const TextLayout& layout, int fontSize);
};
