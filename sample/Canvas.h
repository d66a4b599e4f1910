#pragma once
// An RGBA picture drawn in code for the sample content: rows from the top, one byte per channel.
#include <cstdint>
#include <string_view>
#include <vector>

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 255;
};

class Canvas {
public:
    Canvas(int width, int height, Rgba ground);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }

    void set(int x, int y, Rgba colour);
    void fillRect(int x, int y, int w, int h, Rgba colour);
    void fillRoundedRect(int x, int y, int w, int h, int radius, Rgba colour);
    void fillCircle(double cx, double cy, double radius, Rgba colour);
    // Text in the pixel font, each font pixel drawn as a scale x scale square; (x, y) is the top left.
    void drawText(std::string_view utf8, int x, int y, int scale, Rgba colour);
    void drawTextCentred(std::string_view utf8, int cx, int cy, int scale, Rgba colour);

    static int textWidth(std::string_view utf8, int scale);
    // The largest scale (at least 1) at which the text fits the box.
    static int fittingScale(std::string_view utf8, int maxWidth, int maxHeight);

private:
    int width_;
    int height_;
    std::vector<uint8_t> pixels_;
};
