#pragma once
#include "platform/core/Color.h"

#include <string>
#include <string_view>
#include <vector>

// Lays text out in lines with the font shipped in the package folder (FreeType metrics), the same
// for the headless engine and the window, so a label's preferred height is the height drawn.
// Markup (when rich text is on): <color='#rrggbb'> ... </color>, <b> ... </b>.
struct TextRun {
    std::string text;
    float x = 0;
    float width = 0;
    bool bold = false;
    bool hasColor = false;
    Color color;
};

struct TextLine {
    std::vector<TextRun> runs;
    float width = 0;
};

struct TextLayout {
    std::vector<TextLine> lines;
    float lineHeight = 0;
    float ascender = 0;
    float height = 0;

    // width 0 lays out without wrapping.
    static TextLayout layout(std::string_view text, int fontSize, bool bold, float width, bool richText);
    // Advance of one run of text (no markup) at a font size, kerning included.
    static float measure(std::string_view text, int fontSize, bool bold);
    // Where the pen stands before each character of a run, kerned, and after the last one.
    static std::vector<float> penPositions(std::string_view text, int fontSize, bool bold);
    // Path of the font file used for regular or bold text.
    static std::string fontFile(bool bold);
};
