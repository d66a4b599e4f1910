/*
 * Lays the text out again at each size from the asked one downwards and returns the first layout
 * that fits the box. If none does, the last and smallest layout is edited in place: surplus lines
 * are dropped, and lines that are too wide or end the cut text get an ellipsis. Line widths are
 * kept equal to the sum of their runs throughout, since the cutting loop relies on them.
 */
#include "platform/text/TextFit.h"

#include "platform/core/Utf8.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr const char* kEllipsis = "\u2026";
// Measurements are in canvas units; a hair of rounding never counts as overflow.
constexpr float kTolerance = 0.5f;

float widest(const TextLayout& layout) {
    float w = 0;
    for (const TextLine& line : layout.lines)
        w = std::max(w, line.width);
    return w;
}

void dropTrailingBlanks(TextLine& line) {
    // The layout makes each blank a run of its own, so comparing whole runs is enough.
    while (!line.runs.empty() && line.runs.back().text == " ") {
        line.width -= line.runs.back().width;
        line.runs.pop_back();
    }
}

// Cuts characters off the end of a line until it and an ellipsis fit `width`, then adds the ellipsis
// in the style of the last character kept.
void endWithEllipsis(TextLine& line, int fontSize, float width) {
    dropTrailingBlanks(line);
    const bool boldEnd = !line.runs.empty() && line.runs.back().bold;
    const float ellipsis = TextLayout::measure(kEllipsis, fontSize, boldEnd);
    // Drops one character a pass and measures the whole run again, because kerning means a
    // character's advance alone is not what the run loses. If nothing fits beside the ellipsis,
    // the line empties and the ellipsis stands alone.
    while (!line.runs.empty() && line.width + ellipsis > width + kTolerance) {
        TextRun& run = line.runs.back();
        auto chars = utf8::decode(run.text);
        chars.pop_back();
        line.width -= run.width;
        if (chars.empty()) {
            line.runs.pop_back();
            // Losing a whole word exposes the blank before it, which would otherwise leave a gap
            // before the ellipsis.
            dropTrailingBlanks(line);
            continue;
        }
        run.text.clear();
        for (char32_t c : chars)
            run.text += utf8::encode(c);
        run.width = TextLayout::measure(run.text, fontSize, run.bold);
        line.width += run.width;
    }
    TextRun mark;
    mark.text = kEllipsis;
    mark.x = line.width;
    mark.width = ellipsis;
    if (!line.runs.empty()) {
        mark.bold = line.runs.back().bold;
        mark.hasColor = line.runs.back().hasColor;
        mark.color = line.runs.back().color;
    }
    line.runs.push_back(mark);
    line.width += ellipsis;
}
} // namespace

int TextFit::smallestSize(int fontSize) {
    // Rounded up so the result never falls under three quarters: 20 gives 15, and 10 gives 8
    // rather than 7.
    return std::max(1, static_cast<int>(std::ceil(static_cast<float>(fontSize) * 0.75f)));
}

float TextFit::spareLeading(const TextLayout& layout, int fontSize) {
    return std::max(0.0f, layout.lineHeight - static_cast<float>(fontSize));
}

bool TextFit::fits(const TextLayout& layout, int fontSize, float width, float height) {
    // The last line counts by its font size, not its line height. Three lines of 18 at size 15
    // need 54 - 3 = 51.
    return widest(layout) <= width + kTolerance &&
           layout.height - spareLeading(layout, fontSize) <= height + kTolerance;
}

TextFit TextFit::fit(std::string_view text, int fontSize, bool bold, bool wrap, bool richText, float width,
                     float height) {
    TextFit result;
    const int smallest = smallestSize(fontSize);
    for (int size = fontSize; size >= smallest; --size) {
        result.layout = TextLayout::layout(text, size, bold, wrap ? width : 0, richText);
        result.fontSize = size;
        result.shrunk = size < fontSize;
        if (fits(result.layout, size, width, height)) return result;
    }
    // Even the smallest size overflows: keep the lines the box holds and mark the cut.
    TextLayout& layout = result.layout;
    // The test in fits solved for the line count: the last line takes the font size, each one
    // above it a line height. With height 50, size 15 and line height 18, the room is 35.5, which
    // holds 1 + 1 = 2 lines. One line is kept even in a box too low for it.
    const float lineRoom = height + kTolerance - static_cast<float>(result.fontSize);
    const size_t holds = std::max<size_t>(
        1, lineRoom < 0 ? 1 : static_cast<size_t>(std::floor(lineRoom / layout.lineHeight)) + 1);
    const bool dropped = layout.lines.size() > holds;
    if (dropped) layout.lines.resize(holds);
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        TextLine& line = layout.lines[i];
        // A line can be too wide even when wrapped, since a single long word is not broken.
        if (line.width > width + kTolerance || (dropped && i + 1 == layout.lines.size()))
            endWithEllipsis(line, result.fontSize, width);
    }
    layout.height = layout.lineHeight * static_cast<float>(layout.lines.size());
    result.cut = true;
    return result;
}
