/*
 * Paints shapes and pixel-font text into an RGBA byte buffer. Every shape ends in set, which drops
 * pixels outside the picture, so callers may draw partly off the edge. Colours replace what was
 * there, alpha included; nothing is blended, so later calls cover earlier ones.
 */
#include "sample/Canvas.h"

#include "sample/PixelFont.h"

#include <algorithm>
#include <cmath>

Canvas::Canvas(int width, int height, Rgba ground)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height * 4) {
    fillRect(0, 0, width, height, ground);
}

void Canvas::set(int x, int y, Rgba colour) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    // Four bytes per pixel, row by row: in a picture 10 wide, (3, 2) starts at byte (2 * 10 + 3) *
    // 4 = 92.
    uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    p[0] = colour.r;
    p[1] = colour.g;
    p[2] = colour.b;
    p[3] = colour.a;
}

void Canvas::fillRect(int x, int y, int w, int h, Rgba colour) {
    for (int row = std::max(y, 0); row < std::min(y + h, height_); ++row)
        for (int col = std::max(x, 0); col < std::min(x + w, width_); ++col)
            set(col, row, colour);
}

void Canvas::fillRoundedRect(int x, int y, int w, int h, int radius, Rgba colour) {
    radius = std::min({radius, w / 2, h / 2});
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col) {
            // Distance into the corner zone, 0 between the corners. With w = 10 and radius 4,
            // columns 0 and 9 both give 3 and columns 3 to 6 give 0; the corner pixel has 9 + 9 >
            // 16 and is left out.
            const int dx = std::max({radius - col - 1, col - (w - radius), 0});
            const int dy = std::max({radius - row - 1, row - (h - radius), 0});
            if (dx * dx + dy * dy <= radius * radius) set(x + col, y + row, colour);
        }
}

void Canvas::fillCircle(double cx, double cy, double radius, Rgba colour) {
    const int top = static_cast<int>(std::floor(cy - radius));
    const int bottom = static_cast<int>(std::ceil(cy + radius));
    for (int row = top; row <= bottom; ++row) {
        // Pixels are judged by their centres. For cx = 5, radius 2 and dy = 0.5, half is about
        // 1.94, which fills columns 3 to 6.
        const double dy = row + 0.5 - cy;
        if (dy * dy > radius * radius) continue;
        const double half = std::sqrt(radius * radius - dy * dy);
        for (int col = static_cast<int>(std::ceil(cx - half - 0.5)); col <= static_cast<int>(cx + half - 0.5);
             ++col)
            set(col, row, colour);
    }
}

void Canvas::drawText(std::string_view utf8, int x, int y, int scale, Rgba colour) {
    for (const char32_t letter : PixelFont::letters(utf8)) {
        const auto rows = PixelFont::glyph(letter);
        for (int row = 0; row < PixelFont::glyphHeight; ++row)
            for (int col = 0; col < PixelFont::glyphWidth; ++col)
                if (rows[row] & (0x10 >> col))
                    fillRect(x + col * scale, y + row * scale, scale, scale, colour);
        x += PixelFont::advance * scale;
    }
}

void Canvas::drawTextCentred(std::string_view utf8, int cx, int cy, int scale, Rgba colour) {
    drawText(utf8, cx - textWidth(utf8, scale) / 2, cy - PixelFont::glyphHeight * scale / 2, scale, colour);
}

int Canvas::textWidth(std::string_view utf8, int scale) {
    const auto count = static_cast<int>(PixelFont::letters(utf8).size());
    // The last letter has no space after it: three letters at scale 2 are (18 - 1) * 2 = 34 wide.
    return count == 0 ? 0 : (count * PixelFont::advance - 1) * scale;
}

// Starts from the height and shrinks until the width fits: two letters in 35 x 30 start at 30 / 7
// = 4 (44 wide) and end at 3 (33 wide). Scale 1 is returned even when the text is still too large.
int Canvas::fittingScale(std::string_view utf8, int maxWidth, int maxHeight) {
    int scale = std::max(1, maxHeight / PixelFont::glyphHeight);
    while (scale > 1 && textWidth(utf8, scale) > maxWidth)
        --scale;
    return scale;
}
