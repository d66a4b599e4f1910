#pragma once
#include "platform/core/Color.h"
#include "platform/pictures/Texture.h"

#include <cstdint>
#include <optional>
#include <vector>

// A pixel rectangle, half-open: [x0, x1) x [y0, y1), rows counted from the top.
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    PixelRect intersect(const PixelRect& other) const;
};

// A rectangle in pixel space (top-left corner, size) turned by `degrees` counter-clockwise, as seen
// on the screen, around the point (pivotX, pivotY).
struct PixelQuad {
    float x = 0, y = 0, width = 0, height = 0;
    float pivotX = 0, pivotY = 0;
    float degrees = 0;
};

// An RGBA software canvas with a clip rectangle: filled shapes with smooth edges, sprites scaled
// (bilinear) and tinted, and alpha masks such as glyphs, all blended "over" what is there.
// Pixels are filled and blended a row's run at a time. Once cleared to an opaque colour every pixel
// stays opaque (blending "over" an opaque pixel leaves it so), and runs blend without a branch
// per pixel; on a translucent canvas (artwork with a transparent background) each pixel is
// blended by itself.
class RendererCanvas {
public:
    enum class Shape { Rectangle, RoundedRectangle, Ellipse };

    RendererCanvas(int width, int height);
    void resize(int width, int height);
    int width() const { return pixels_.width; }
    int height() const { return pixels_.height; }
    const Texture& pixels() const;

    void clear(Color color);
    void setClip(const PixelRect& clip);
    void resetClip();
    const PixelRect& clip() const { return clip_; }

    // `radius` is the corner radius in pixels of a rounded rectangle.
    void fillShape(const PixelQuad& quad, Shape shape, Color color, float radius = 0);
    void drawSprite(const PixelQuad& quad, const Texture& sprite, Color tint);
    // An 8-bit coverage mask (`pitch` bytes a row) with its top-left corner at (x, y).
    void drawMask(int x, int y, int maskWidth, int maskHeight, const std::uint8_t* mask, int pitch,
                  Color color);

private:
    // Where a sprite column samples: byte offsets of its two neighbouring texels in a row and the
    // weight of the right one (out of 256).
    struct SpriteColumn {
        std::uint32_t left, right, weight;
    };

    // Stores the pending colour of a uniform canvas into every pixel (see uniform_).
    void settle() const;
    std::uint8_t* pixelAt(int x, int y);
    PixelRect bounds(const PixelQuad& quad) const;
    void fillAxisRect(const PixelQuad& quad, Color color);
    // `count` pixels from `p` covered fully by `color`.
    void fillRun(std::uint8_t* p, int count, Color color);
    void drawSpriteAxis(const PixelQuad& quad, const Texture& sprite, Color tint);
    // A source row of the sprite being drawn mixed along x for each of `columns_`, kept while the
    // rows of pixels still sample it (see mixedRow); `source` is -1 for none.
    struct MixedRow {
        int source = -1;
        std::vector<std::uint16_t> sums; // per channel: left * (256 - weight) + right * weight
    };
    // The mix of source row `source` (its texels at `row`), made unless held, never in place of
    // the one of row `keep`.
    const std::uint16_t* mixedRow(int source, int keep, const std::uint8_t* row);
    // Blends `count` sampled texels (RGBA) tinted onto the pixels from `p`.
    void blendTexels(std::uint8_t* p, const std::uint8_t* texels, int count, Color tint);

    mutable Texture pixels_;
    PixelRect clip_;
    bool opaque_ = false; // every pixel's alpha is 255
    // While every pixel is one colour (after a clear or fills of the whole canvas), that colour,
    // stored only once something else is drawn or the pixels are read: a screen's background
    // then costs one pass over the canvas instead of two.
    mutable std::optional<Color> uniform_;
    // Scratch of drawSpriteAxis, kept between sprites so that drawing allocates nothing.
    std::vector<SpriteColumn> columns_;
    MixedRow mixed_[2];
    std::vector<std::uint8_t> texels_;
};
