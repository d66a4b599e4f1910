/*
 * Checks that text widths include pair kerning in the same way wherever they are measured, and
 * that fitting text to a box first shrinks it, then cuts it with an ellipsis. The fitting tests
 * put strings into boxes of known size and read back the font size, the flags and the resulting
 * lines and runs. Two helpers reduce a layout to its joined text and its greatest line width.
 */
#include "platform/text/TextFit.h"

#include <gtest/gtest.h>

#include <string>

namespace {
// Adds no line break while nothing has been collected, so empty lines at the start leave no trace
// in the result.
std::string shownText(const TextLayout& layout) {
    std::string text;
    for (const TextLine& line : layout.lines) {
        if (!text.empty()) text += '\n';
        for (const TextRun& run : line.runs)
            text += run.text;
    }
    return text;
}

float widest(const TextLayout& layout) {
    float w = 0;
    for (const TextLine& line : layout.lines)
        w = std::max(w, line.width);
    return w;
}
} // namespace

TEST(TextLayoutKerning, PairsAreKernedAndMeasureAgreesWithThePenPositions) {
    // Letters measured alone have no neighbour to kern with, so their sum is the unkerned width;
    // the margin of 1 keeps float rounding from passing as kerning.
    const float apart = TextLayout::measure("A", 40, false) + TextLayout::measure("V", 40, false);
    EXPECT_LT(TextLayout::measure("AV", 40, false), apart - 1);
    EXPECT_LT(TextLayout::measure("To", 40, true),
              TextLayout::measure("T", 40, true) + TextLayout::measure("o", 40, true) - 1);
    // Three characters give four positions, three starts and the end; é takes two bytes in UTF-8,
    // so a count by bytes would give five.
    const auto pens = TextLayout::penPositions("AVé", 40, false);
    ASSERT_EQ(pens.size(), 4u);
    EXPECT_FLOAT_EQ(pens[0], 0);
    EXPECT_LT(pens[1], TextLayout::measure("A", 40, false));
    EXPECT_FLOAT_EQ(pens.back(), TextLayout::measure("AVé", 40, false));
    // Lines are measured with the same kerned widths.
    EXPECT_FLOAT_EQ(TextLayout::layout("AV", 40, false, 0, false).lines[0].width,
                    TextLayout::measure("AV", 40, false));
}

TEST(TextFit, ShrinksDownToThreeQuartersThenCutsWithAnEllipsis) {
    struct Case {
        const char* text;
        int size;
        bool wrap;
        float width, height;
        int expectSize; // 0: any size between three quarters and the asked one
        bool shrunk, cut;
        size_t lines;
    };
    // Taking the box from the measured price makes it 10 too narrow at size 24 whatever the font's
    // metrics are.
    const float price = TextLayout::measure("PVP:$ 105.00", 24, false);
    const Case cases[] = {
        {"Original", 24, false, 200, 40, 24, false, false, 1},
        {"Compatible", 28, false, 140, 50, 0, true, false, 1},
        {"Generar ficha técnica del producto", 24, false, 160, 40, 18, true, true, 1},
        // A one-line box: shrinking keeps the price on one line instead of wrapping it.
        {"PVP:$ 105.00", 24, true, price - 10, 30, 0, true, false, 1},
        {"Compuesto con sílice para un frenado corto en mojado y seco", 24, true, 200, 50, 18, true, true, 2},
    };
    for (const Case& c : cases) {
        const TextFit fit = TextFit::fit(c.text, c.size, false, c.wrap, false, c.width, c.height);
        SCOPED_TRACE(c.text);
        // Both cut rows must end at 18, three quarters of 24: text is cut once it can shrink no
        // further.
        if (c.expectSize) {
            EXPECT_EQ(fit.fontSize, c.expectSize);
        }
        EXPECT_GE(fit.fontSize, TextFit::smallestSize(c.size));
        EXPECT_EQ(fit.shrunk, c.shrunk);
        EXPECT_EQ(fit.cut, c.cut);
        EXPECT_EQ(fit.layout.lines.size(), c.lines);
        EXPECT_LE(widest(fit.layout), c.width + 0.5f);
        const std::string shown = shownText(fit.layout);
        // Comparing with the flag tests both directions: cut text must end in the mark, and whole
        // text must not.
        EXPECT_EQ(shown.ends_with("\u2026"), c.cut) << shown;
        if (!c.cut) {
            EXPECT_TRUE(TextFit::fits(fit.layout, fit.fontSize, c.width, c.height));
        }
    }
}

TEST(TextFit, TextInABoxMeasuredFromItKeepsItsSizeAndMarkupRunsKeepTheirStyle) {
    const std::string text = "Una frase larga que ocupa varias líneas cuando se ajusta al ancho";
    const TextLayout measured = TextLayout::layout(text, 24, false, 300, true);
    // The height comes from the layout itself, so a box that the text fills exactly must count as
    // fitting.
    const TextFit fit = TextFit::fit(text, 24, false, true, true, 300, measured.height);
    EXPECT_EQ(fit.fontSize, 24);
    EXPECT_FALSE(fit.cut);
    EXPECT_EQ(fit.layout.lines.size(), measured.lines.size());

    const TextFit marked =
        TextFit::fit("<b>Total</b> <color='#d71920'>$1,234,567.89</color>", 30, false, false, true, 120, 40);
    ASSERT_TRUE(marked.cut);
    const TextRun& first = marked.layout.lines[0].runs.front();
    EXPECT_EQ(first.text, "Total");
    EXPECT_TRUE(first.bold);
    const TextRun& mark = marked.layout.lines[0].runs.back();
    EXPECT_EQ(mark.text, "\u2026");
}
