#include "platform/renderer/RendererCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {
constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;

unsigned mul255(unsigned a, unsigned b) {
    return (a * b + 127) / 255;
}

inline void blendPixel(std::uint8_t* p, Color c, unsigned coverage) {
    const unsigned a = mul255(c.a, coverage);
    if (a == 0) return;
    if (a == 255) {
        p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = 255;
        return;
    }
    const unsigned keep = 255 - a;
    if (p[3] == 255) {
        p[0] = static_cast<std::uint8_t>((c.r * a + p[0] * keep + 127) / 255);
        p[1] = static_cast<std::uint8_t>((c.g * a + p[1] * keep + 127) / 255);
        p[2] = static_cast<std::uint8_t>((c.b * a + p[2] * keep + 127) / 255);
        return;
    }
    // Straight alpha "over" onto a translucent pixel (artwork on a transparent background).
    const unsigned below = mul255(p[3], keep);
    const unsigned out = a + below;
    p[0] = static_cast<std::uint8_t>((c.r * a + p[0] * below + out / 2) / out);
    p[1] = static_cast<std::uint8_t>((c.g * a + p[1] * below + out / 2) / out);
    p[2] = static_cast<std::uint8_t>((c.b * a + p[2] * below + out / 2) / out);
    p[3] = static_cast<std::uint8_t>(out);
}

// The bilinear mix of four texels (weights of the right and lower ones out of 256), channel by
// channel into `texel`.
inline void sampleTexel(std::uint8_t* texel, const std::uint8_t* t00, const std::uint8_t* t01,
                        const std::uint8_t* t10, const std::uint8_t* t11, unsigned fu, unsigned fv) {
    for (int k = 0; k < 4; ++k) {
        const unsigned top = t00[k] * (256 - fu) + t01[k] * fu;
        const unsigned bottom = t10[k] * (256 - fu) + t11[k] * fu;
        texel[k] = static_cast<std::uint8_t>((top * (256 - fv) + bottom * fv + 32768) >> 16);
    }
}

// The same mix for a row of pixels from its two source rows already mixed along x (`upper`,
// `lower`: 16-bit sums, the right texel's weight out of 256), `count` channels. With no lower
// weight (top * 256 + 32768) >> 16 reduces to (top + 128) >> 8.
void mixRows(std::uint8_t* texels, const std::uint16_t* upper, const std::uint16_t* lower, size_t count,
             unsigned fv) {
    if (fv == 0) {
        for (size_t i = 0; i < count; ++i)
            texels[i] = static_cast<std::uint8_t>((upper[i] + 128u) >> 8);
        return;
    }
    const unsigned keep = 256 - fv;
    for (size_t i = 0; i < count; ++i)
        texels[i] = static_cast<std::uint8_t>((upper[i] * keep + lower[i] * fv + 32768u) >> 16);
}

// Blends a sampled texel, tinted, onto any pixel.
inline void blendTexel(std::uint8_t* p, const std::uint8_t* texel, Color tint) {
    if (texel[3] == 0) return;
    if (texel[3] == 255 && tint == Color::white()) {
        std::memcpy(p, texel, 4);
        return;
    }
    const Color c{static_cast<std::uint8_t>(mul255(texel[0], tint.r)),
                  static_cast<std::uint8_t>(mul255(texel[1], tint.g)),
                  static_cast<std::uint8_t>(mul255(texel[2], tint.b)), tint.a};
    blendPixel(p, c, texel[3]);
}

// The runs below blend onto opaque pixels only, where blendPixel comes down to one formula per
// channel, (c * a + p * (255 - a) + 127) / 255, that also holds at its two ends: alpha 0 keeps
// the pixel and alpha 255 gives the colour. Without those branches the loops vectorise; every
// sum stays below 65536, so 16-bit lanes hold it. The alpha channel goes through the same
// formula with 255 for the colour's, which keeps it 255: writing all four bytes of a pixel
// vectorises far better than skipping one.
using Sum = std::uint16_t;

inline std::uint8_t overOpaque(unsigned colourTimesAlpha, unsigned pixel, unsigned keep) {
    return static_cast<std::uint8_t>(static_cast<Sum>(colourTimesAlpha + pixel * keep + 127) / 255);
}

// Stores one colour into `count` pixels, a whole word each.
void storeRun(std::uint8_t* p, size_t count, Color c) {
    const std::uint8_t bytes[4] = {c.r, c.g, c.b, c.a};
    std::uint32_t word = 0;
    std::memcpy(&word, bytes, 4);
    for (size_t i = 0; i < count; ++i)
        std::memcpy(p + i * 4, &word, 4);
}

// One colour "over" `count` opaque pixels, its terms computed once.
void overOpaqueRun(std::uint8_t* p, size_t count, Color c) {
    const unsigned a = c.a, keep = 255 - a;
    const unsigned r = c.r * a, g = c.g * a, b = c.b * a, opaque = 255 * a;
    for (size_t i = 0; i < count; ++i, p += 4) {
        p[0] = overOpaque(r, p[0], keep);
        p[1] = overOpaque(g, p[1], keep);
        p[2] = overOpaque(b, p[2], keep);
        p[3] = overOpaque(opaque, p[3], keep);
    }
}

// One colour through a coverage mask "over" `count` opaque pixels.
void overOpaqueMaskRun(std::uint8_t* p, const std::uint8_t* mask, size_t count, Color c) {
    for (size_t i = 0; i < count; ++i, p += 4) {
        const unsigned a = static_cast<Sum>(c.a * mask[i] + 127) / 255, keep = 255 - a;
        p[0] = overOpaque(c.r * a, p[0], keep);
        p[1] = overOpaque(c.g * a, p[1], keep);
        p[2] = overOpaque(c.b * a, p[2], keep);
        p[3] = overOpaque(255 * a, p[3], keep);
    }
}

// Sampled texels, tinted, "over" `count` opaque pixels (here the alpha byte is left alone: with
// each pixel's own alpha, leaving it vectorises better).
void overOpaqueTexelRun(std::uint8_t* p, const std::uint8_t* texels, size_t count, Color tint) {
    for (size_t i = 0; i < count; ++i, p += 4, texels += 4) {
        const unsigned a = static_cast<Sum>(texels[3] * tint.a + 127) / 255, keep = 255 - a;
        p[0] = overOpaque((static_cast<Sum>(texels[0] * tint.r + 127) / 255) * a, p[0], keep);
        p[1] = overOpaque((static_cast<Sum>(texels[1] * tint.g + 127) / 255) * a, p[1], keep);
        p[2] = overOpaque((static_cast<Sum>(texels[2] * tint.b + 127) / 255) * a, p[2], keep);
    }
}

// Untinted texels "over" `count` opaque pixels. Pictures are mostly opaque or cut out, so a row
// is often copied whole, else each texel copied, passed over or blended by itself.
void overOpaqueUntintedRun(std::uint8_t* p, const std::uint8_t* texels, size_t count) {
    unsigned all = 255;
    for (size_t i = 0; i < count; ++i)
        all &= texels[i * 4 + 3];
    if (all == 255) {
        std::memcpy(p, texels, count * 4);
        return;
    }
    for (size_t i = 0; i < count; ++i, p += 4, texels += 4) {
        const unsigned a = texels[3], keep = 255 - a;
        if (a == 255) {
            std::memcpy(p, texels, 4);
        } else if (a != 0) {
            p[0] = overOpaque(texels[0] * a, p[0], keep);
            p[1] = overOpaque(texels[1] * a, p[1], keep);
            p[2] = overOpaque(texels[2] * a, p[2], keep);
        }
    }
}

// Signed distance (pixels, negative inside) from a point to a shape centred on the origin.
float shapeDistance(RendererCanvas::Shape shape, float x, float y, float halfW, float halfH, float radius) {
    const float ax = std::fabs(x), ay = std::fabs(y);
    switch (shape) {
    case RendererCanvas::Shape::Rectangle:
        return std::max(ax - halfW, ay - halfH);
    case RendererCanvas::Shape::RoundedRectangle: {
        const float r = std::clamp(radius, 0.0f, std::min(halfW, halfH));
        const float qx = ax - halfW + r, qy = ay - halfH + r;
        if (qx <= 0 || qy <= 0) return std::max(qx, qy) - r; // beside the straight edges
        return std::sqrt(qx * qx + qy * qy) - r;
    }
    case RendererCanvas::Shape::Ellipse: {
        if (halfW <= 0 || halfH <= 0) return 1;
        // First-order distance to the ellipse: f / |grad f| with f = (x/a)^2 + (y/b)^2 - 1.
        const float f = (x * x) / (halfW * halfW) + (y * y) / (halfH * halfH) - 1;
        const float gx = 2 * x / (halfW * halfW), gy = 2 * y / (halfH * halfH);
        const float g = std::sqrt(gx * gx + gy * gy);
        return g > 1e-6f ? f / g : -std::min(halfW, halfH);
    }
    }
    return 1;
}

// Steps through a quad's own coordinates (0..width, 0..height) as the pixel moves right or down.
struct QuadMapping {
    float cosA, sinA;
    float originX, originY; // quad coordinates of the centre of pixel (0, 0)

    explicit QuadMapping(const PixelQuad& q) {
        const float a = q.degrees * kDegreesToRadians;
        cosA = std::cos(a);
        sinA = std::sin(a);
        originX = at(q, 0.5f, 0.5f, true);
        originY = at(q, 0.5f, 0.5f, false);
    }
    float at(const PixelQuad& q, float px, float py, bool wantX) const {
        const float ex = px - q.pivotX, ey = py - q.pivotY;
        return wantX ? q.pivotX + ex * cosA - ey * sinA - q.x : q.pivotY + ex * sinA + ey * cosA - q.y;
    }
    // Quad coordinates of the centre of pixel (px, py): moving one pixel right adds (cos, sin),
    // one pixel down adds (-sin, cos).
    float localX(int px, int py) const {
        return originX + static_cast<float>(px) * cosA - static_cast<float>(py) * sinA;
    }
    float localY(int px, int py) const {
        return originY + static_cast<float>(px) * sinA + static_cast<float>(py) * cosA;
    }
};
} // namespace

PixelRect PixelRect::intersect(const PixelRect& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

RendererCanvas::RendererCanvas(int width, int height) {
    resize(width, height);
}

void RendererCanvas::resize(int width, int height) {
    pixels_.width = std::max(width, 1);
    pixels_.height = std::max(height, 1);
    pixels_.rgba.assign(static_cast<size_t>(pixels_.width) * static_cast<size_t>(pixels_.height) * 4, 0);
    opaque_ = false;
    uniform_.reset();
    resetClip();
}

const Texture& RendererCanvas::pixels() const {
    settle();
    return pixels_;
}

void RendererCanvas::settle() const {
    if (!uniform_) return;
    storeRun(pixels_.rgba.data(), pixels_.rgba.size() / 4, *uniform_);
    uniform_.reset();
}

void RendererCanvas::clear(Color color) {
    uniform_ = color;
    opaque_ = color.a == 255;
}

void RendererCanvas::setClip(const PixelRect& clip) {
    clip_ = clip.intersect({0, 0, pixels_.width, pixels_.height});
}

void RendererCanvas::resetClip() {
    clip_ = {0, 0, pixels_.width, pixels_.height};
}

std::uint8_t* RendererCanvas::pixelAt(int x, int y) {
    const size_t index = static_cast<size_t>(y) * static_cast<size_t>(pixels_.width) + static_cast<size_t>(x);
    return pixels_.rgba.data() + index * 4;
}

PixelRect RendererCanvas::bounds(const PixelQuad& q) const {
    const float a = q.degrees * kDegreesToRadians;
    const float c = std::cos(a), s = std::sin(a);
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (float cx : {q.x, q.x + q.width})
        for (float cy : {q.y, q.y + q.height}) {
            const float ex = cx - q.pivotX, ey = cy - q.pivotY;
            const float x = q.pivotX + ex * c + ey * s, y = q.pivotY - ex * s + ey * c;
            minX = std::min(minX, x), maxX = std::max(maxX, x);
            minY = std::min(minY, y), maxY = std::max(maxY, y);
        }
    const PixelRect box{static_cast<int>(std::floor(minX)) - 1, static_cast<int>(std::floor(minY)) - 1,
                        static_cast<int>(std::ceil(maxX)) + 1, static_cast<int>(std::ceil(maxY)) + 1};
    return box.intersect(clip_);
}

void RendererCanvas::fillRun(std::uint8_t* p, int count, Color color) {
    const size_t n = static_cast<size_t>(std::max(count, 0));
    if (color.a == 255) return storeRun(p, n, color);
    if (opaque_) return overOpaqueRun(p, n, color);
    for (size_t i = 0; i < n; ++i, p += 4)
        blendPixel(p, color, 255);
}

void RendererCanvas::fillAxisRect(const PixelQuad& q, Color color) {
    const PixelRect r =
        PixelRect{static_cast<int>(std::lround(q.x)), static_cast<int>(std::lround(q.y)),
                  static_cast<int>(std::lround(q.x + q.width)), static_cast<int>(std::lround(q.y + q.height))}
            .intersect(clip_);
    if (r.empty()) return;
    const bool whole = r.x0 == 0 && r.y0 == 0 && r.x1 == pixels_.width && r.y1 == pixels_.height;
    if (whole && (color.a == 255 || uniform_)) {
        // The canvas is left one colour: the one pixel it is blended once.
        const Color below = uniform_.value_or(color);
        std::uint8_t p[4] = {below.r, below.g, below.b, below.a};
        blendPixel(p, color, 255);
        uniform_ = Color{p[0], p[1], p[2], p[3]};
        opaque_ = p[3] == 255;
        return;
    }
    settle();
    for (int y = r.y0; y < r.y1; ++y)
        fillRun(pixelAt(r.x0, y), r.x1 - r.x0, color);
}

void RendererCanvas::fillShape(const PixelQuad& q, Shape shape, Color color, float radius) {
    if (color.a == 0 || q.width <= 0 || q.height <= 0) return;
    if (shape == Shape::Rectangle && std::fmod(q.degrees, 360.0f) == 0) return fillAxisRect(q, color);
    const PixelRect box = bounds(q);
    if (box.empty()) return;
    settle();
    const QuadMapping map(q);
    const float halfW = q.width / 2, halfH = q.height / 2;
    // Coverage of one pixel: 1 inside, 0 outside, a linear ramp over the pixel at the edge.
    auto coverage = [&](int x, int y) {
        const float d =
            shapeDistance(shape, map.localX(x, y) - halfW, map.localY(x, y) - halfH, halfW, halfH, radius);
        return d >= 0.5f ? 0u : d <= -0.5f ? 255u : static_cast<unsigned>((0.5f - d) * 255.0f + 0.5f);
    };
    for (int y = box.y0; y < box.y1; ++y) {
        // The shapes are convex: each row holds one run of full pixels between its two edges,
        // so the distance is only needed from each end up to the first full pixel.
        int left = box.x0;
        for (unsigned c = 0; left < box.x1 && (c = coverage(left, y)) < 255; ++left)
            blendPixel(pixelAt(left, y), color, c);
        if (left == box.x1) continue;
        int right = box.x1 - 1;
        for (unsigned c = 0; right > left && (c = coverage(right, y)) < 255; --right)
            blendPixel(pixelAt(right, y), color, c);
        fillRun(pixelAt(left, y), right - left + 1, color);
    }
}

void RendererCanvas::drawSprite(const PixelQuad& q, const Texture& sprite, Color tint) {
    if (tint.a == 0 || q.width <= 0 || q.height <= 0 || sprite.width <= 0 || sprite.height <= 0 ||
        sprite.rgba.size() < static_cast<size_t>(sprite.width) * static_cast<size_t>(sprite.height) * 4)
        return;
    if (std::fmod(q.degrees, 360.0f) == 0) return drawSpriteAxis(q, sprite, tint);
    const PixelRect box = bounds(q);
    if (box.empty()) return;
    settle();
    const QuadMapping map(q);
    // Texel coordinates with 8 fractional bits, centred on texels.
    const float toU = static_cast<float>(sprite.width) / q.width,
                toV = static_cast<float>(sprite.height) / q.height;
    const int maxU = sprite.width - 1, maxV = sprite.height - 1;
    const std::uint8_t* tex = sprite.rgba.data();
    const size_t stride = static_cast<size_t>(sprite.width) * 4;
    for (int y = box.y0; y < box.y1; ++y) {
        float lx = map.localX(box.x0, y), ly = map.localY(box.x0, y);
        std::uint8_t* p = pixelAt(box.x0, y);
        for (int x = box.x0; x < box.x1; ++x, p += 4, lx += map.cosA, ly += map.sinA) {
            if (lx < 0 || ly < 0 || lx >= q.width || ly >= q.height) continue;
            const int u = static_cast<int>((lx * toU - 0.5f) * 256.0f),
                      v = static_cast<int>((ly * toV - 0.5f) * 256.0f);
            const int u0 = std::clamp(u >> 8, 0, maxU), v0 = std::clamp(v >> 8, 0, maxV);
            const int u1 = std::min(u0 + 1, maxU), v1 = std::min(v0 + 1, maxV);
            const unsigned fu = u < 0 ? 0 : static_cast<unsigned>(u & 255),
                           fv = v < 0 ? 0 : static_cast<unsigned>(v & 255);
            const std::uint8_t* t00 = tex + static_cast<size_t>(v0) * stride + static_cast<size_t>(u0) * 4;
            const std::uint8_t* t01 = tex + static_cast<size_t>(v0) * stride + static_cast<size_t>(u1) * 4;
            const std::uint8_t* t10 = tex + static_cast<size_t>(v1) * stride + static_cast<size_t>(u0) * 4;
            const std::uint8_t* t11 = tex + static_cast<size_t>(v1) * stride + static_cast<size_t>(u1) * 4;
            std::uint8_t texel[4];
            sampleTexel(texel, t00, t01, t10, t11, fu, fv);
            blendTexel(p, texel, tint);
        }
    }
}

void RendererCanvas::drawSpriteAxis(const PixelQuad& q, const Texture& sprite, Color tint) {
    const PixelRect box =
        PixelRect{static_cast<int>(std::floor(q.x)), static_cast<int>(std::floor(q.y)),
                  static_cast<int>(std::ceil(q.x + q.width)), static_cast<int>(std::ceil(q.y + q.height))}
            .intersect(clip_);
    if (box.empty()) return;
    const float toU = static_cast<float>(sprite.width) / q.width,
                toV = static_cast<float>(sprite.height) / q.height;
    // The columns whose centres fall inside the quad, one run from `first` (the centres move
    // right with x), each with where it samples.
    columns_.clear();
    int first = box.x0;
    for (int x = box.x0; x < box.x1; ++x) {
        const float lx = static_cast<float>(x) + 0.5f - q.x;
        if (lx < 0 || lx >= q.width) {
            if (columns_.empty()) first = x + 1;
            continue;
        }
        const int u = static_cast<int>(std::floor((lx * toU - 0.5f) * 256.0f));
        const int u0 = std::clamp(u >> 8, 0, sprite.width - 1);
        columns_.push_back({static_cast<std::uint32_t>(u0) * 4,
                            static_cast<std::uint32_t>(std::min(u0 + 1, sprite.width - 1)) * 4,
                            u < 0 ? 0u : static_cast<std::uint32_t>(u & 255)});
    }
    if (columns_.empty()) return;
    settle();
    const int count = static_cast<int>(columns_.size());
    const size_t channels = columns_.size() * 4;
    texels_.resize(channels);
    for (MixedRow& mixed : mixed_) {
        mixed.source = -1;
        mixed.sums.resize(channels);
    }
    // Drawn at its own size from a whole pixel, a texel row is the row of pixels itself.
    bool direct = true;
    for (size_t i = 0; i < columns_.size() && direct; ++i)
        direct = columns_[i].weight == 0 && columns_[i].left == columns_[0].left + i * 4;
    const size_t stride = static_cast<size_t>(sprite.width) * 4;
    for (int y = box.y0; y < box.y1; ++y) {
        const float ly = static_cast<float>(y) + 0.5f - q.y;
        if (ly < 0 || ly >= q.height) continue;
        const int v = static_cast<int>(std::floor((ly * toV - 0.5f) * 256.0f));
        const int v0 = std::clamp(v >> 8, 0, sprite.height - 1), v1 = std::min(v0 + 1, sprite.height - 1);
        const unsigned fv = v < 0 ? 0u : static_cast<unsigned>(v & 255);
        const std::uint8_t* row0 = sprite.rgba.data() + static_cast<size_t>(v0) * stride;
        if (direct && fv == 0) {
            blendTexels(pixelAt(first, y), row0 + columns_[0].left, count, tint);
            continue;
        }
        const std::uint16_t* upper = mixedRow(v0, v1, row0);
        const std::uint16_t* lower =
            fv == 0 ? upper : mixedRow(v1, v0, sprite.rgba.data() + static_cast<size_t>(v1) * stride);
        mixRows(texels_.data(), upper, lower, channels, fv);
        blendTexels(pixelAt(first, y), texels_.data(), count, tint);
    }
}

const std::uint16_t* RendererCanvas::mixedRow(int source, int keep, const std::uint8_t* row) {
    for (const MixedRow& mixed : mixed_)
        if (mixed.source == source) return mixed.sums.data();
    MixedRow& into = mixed_[0].source == keep ? mixed_[1] : mixed_[0];
    into.source = source;
    std::uint16_t* sum = into.sums.data();
    for (const SpriteColumn& c : columns_) {
        const unsigned w = c.weight, left = 256 - w;
        for (size_t k = 0; k < 4; ++k)
            sum[k] = static_cast<std::uint16_t>(row[c.left + k] * left + row[c.right + k] * w);
        sum += 4;
    }
    return into.sums.data();
}

void RendererCanvas::blendTexels(std::uint8_t* p, const std::uint8_t* texels, int count, Color tint) {
    const size_t n = static_cast<size_t>(count);
    if (opaque_ && tint == Color::white()) return overOpaqueUntintedRun(p, texels, n);
    if (opaque_) return overOpaqueTexelRun(p, texels, n, tint);
    for (size_t i = 0; i < n; ++i)
        blendTexel(p + i * 4, texels + i * 4, tint);
}

void RendererCanvas::drawMask(int x, int y, int maskWidth, int maskHeight, const std::uint8_t* mask,
                              int pitch, Color color) {
    const PixelRect r = PixelRect{x, y, x + maskWidth, y + maskHeight}.intersect(clip_);
    if (r.empty() || color.a == 0) return;
    settle();
    const size_t count = static_cast<size_t>(r.x1 - r.x0);
    for (int row = r.y0; row < r.y1; ++row) {
        const std::uint8_t* m = mask + static_cast<ptrdiff_t>(row - y) * pitch + (r.x0 - x);
        std::uint8_t* p = pixelAt(r.x0, row);
        if (opaque_) {
            overOpaqueMaskRun(p, m, count, color);
            continue;
        }
        for (size_t i = 0; i < count; ++i)
            if (m[i]) blendPixel(p + i * 4, color, m[i]);
    }
}
