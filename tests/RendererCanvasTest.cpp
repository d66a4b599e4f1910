#include "platform/renderer/RendererCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

// An opaque canvas blends whole runs of pixels at a time; a translucent one blends each pixel by
// itself. Both must give the straight-alpha "over" below, byte for byte.
namespace {
unsigned mul255(unsigned a, unsigned b) {
    return (a * b + 127) / 255;
}

// A colour at a coverage "over" a pixel, rounded to nearest.
Color over(Color below, Color c, unsigned coverage) {
    const unsigned a = mul255(c.a, coverage);
    if (a == 0) return below;
    if (a == 255) return {c.r, c.g, c.b, 255};
    const unsigned under = mul255(below.a, 255 - a), out = a + under;
    auto mix = [&](unsigned top, unsigned bottom) {
        return static_cast<std::uint8_t>((top * a + bottom * under + out / 2) / out);
    };
    return {mix(c.r, below.r), mix(c.g, below.g), mix(c.b, below.b), static_cast<std::uint8_t>(out)};
}

Color pixel(const RendererCanvas& canvas, int x, int y) {
    const auto* p =
        &canvas.pixels()
             .rgba[(static_cast<size_t>(y) * static_cast<size_t>(canvas.width()) + static_cast<size_t>(x)) *
                   4];
    return {p[0], p[1], p[2], p[3]};
}

Texture texture(int width, int height, const std::vector<Color>& texels) {
    Texture t;
    t.width = width;
    t.height = height;
    for (const Color& c : texels)
        t.rgba.insert(t.rgba.end(), {c.r, c.g, c.b, c.a});
    return t;
}

const Color kGrounds[] = {{255, 255, 255, 255}, {30, 60, 90, 255}, {10, 200, 30, 128}, {0, 0, 0, 0}};
const Color kColours[] = {
    {215, 25, 32, 255}, {0, 0, 0, 60}, {255, 255, 255, 128}, {10, 200, 90, 1}, {90, 130, 200, 254}};
} // namespace

TEST(RendererCanvas, FillsMasksAndPicturesBlendEachPixelOver) {
    const std::uint8_t coverages[] = {0, 1, 64, 127, 128, 200, 254, 255};
    const Color tints[] = {Color::white(), {200, 100, 50, 255}, {255, 255, 255, 128}, {200, 200, 200, 128}};
    for (const Color ground : kGrounds)
        for (const Color colour : kColours) {
            // Twice over the whole canvas (which stays one colour), over a part of it, then over
            // the whole again.
            RendererCanvas canvas(8, 3);
            canvas.clear(ground);
            canvas.fillShape({0, 0, 8, 3}, RendererCanvas::Shape::Rectangle, colour);
            canvas.fillShape({-1, -1, 10, 5}, RendererCanvas::Shape::Rectangle, colour);
            canvas.fillShape({2, 0, 4, 3}, RendererCanvas::Shape::Rectangle, colour);
            canvas.fillShape({0, 0, 8, 3}, RendererCanvas::Shape::Rectangle, colour);
            auto over2 = [&](Color below) { return over(over(below, colour, 255), colour, 255); };
            for (int x = 0; x < 8; ++x)
                EXPECT_EQ(pixel(canvas, x, 1),
                          x >= 2 && x < 6 ? over2(over2(ground)) : over(over2(ground), colour, 255))
                    << "fill at " << x << " of alpha " << int(colour.a) << " on alpha " << int(ground.a);

            canvas.clear(ground);
            canvas.drawMask(0, 0, 8, 1, coverages, 8, colour);
            for (int x = 0; x < 8; ++x)
                EXPECT_EQ(pixel(canvas, x, 0), over(ground, colour, coverages[x]))
                    << "coverage " << int(coverages[x]) << " of alpha " << int(colour.a);

            // Drawn at its own size a picture puts each texel on one pixel, tinted.
            const Color texels[] = {{colour.r, colour.g, colour.b, 0},
                                    {colour.r, colour.g, colour.b, 1},
                                    {colour.r, colour.g, colour.b, 128},
                                    {colour.r, colour.g, colour.b, 255}};
            const Texture sprite = texture(4, 1, {std::begin(texels), std::end(texels)});
            for (const Color tint : tints) {
                canvas.clear(ground);
                canvas.drawSprite({2, 1, 4, 1}, sprite, tint);
                for (int x = 0; x < 4; ++x) {
                    const Color t = texels[x];
                    const Color tinted{static_cast<std::uint8_t>(mul255(t.r, tint.r)),
                                       static_cast<std::uint8_t>(mul255(t.g, tint.g)),
                                       static_cast<std::uint8_t>(mul255(t.b, tint.b)), tint.a};
                    EXPECT_EQ(pixel(canvas, 2 + x, 1), over(ground, tinted, t.a))
                        << "texel alpha " << int(t.a) << " tint alpha " << int(tint.a);
                }
            }
        }
}

// A 2 x 2 picture drawn 4 x 4: pixel centres fall at texel 0 (before its centre, so unmixed), a
// quarter and three quarters of the way to texel 1, and past texel 1's centre (the edge repeats).
TEST(RendererCanvas, EnlargedPictureMixesItsFourNearestTexels) {
    struct Tap {
        int at;
        unsigned weight; // of the next texel, out of 256
    };
    const Tap taps[] = {{0, 0}, {0, 64}, {0, 192}, {1, 64}};
    const Color texels[] = {{202, 0, 40, 255}, {0, 122, 255, 90}, {30, 255, 0, 0}, {255, 255, 255, 180}};
    const Texture sprite = texture(2, 2, {std::begin(texels), std::end(texels)});
    auto mix = [&](int channel, const Tap& u, const Tap& v) {
        auto texel = [&](int tx, int ty) {
            const Color& c = texels[std::min(ty, 1) * 2 + std::min(tx, 1)];
            const std::uint8_t bytes[] = {c.r, c.g, c.b, c.a};
            return static_cast<unsigned>(bytes[channel]);
        };
        const unsigned top = texel(u.at, v.at) * (256 - u.weight) + texel(u.at + 1, v.at) * u.weight;
        const unsigned bottom =
            texel(u.at, v.at + 1) * (256 - u.weight) + texel(u.at + 1, v.at + 1) * u.weight;
        return static_cast<std::uint8_t>((top * (256 - v.weight) + bottom * v.weight + 32768) >> 16);
    };
    for (const Color ground : kGrounds)
        for (const Color tint : {Color::white(), Color{255, 255, 255, 128}, Color{100, 200, 50, 255}}) {
            RendererCanvas canvas(4, 4);
            canvas.clear(ground);
            canvas.drawSprite({0, 0, 4, 4}, sprite, tint);
            for (int y = 0; y < 4; ++y)
                for (int x = 0; x < 4; ++x) {
                    const Tap& u = taps[x];
                    const Tap& v = taps[y];
                    const Color tinted{static_cast<std::uint8_t>(mul255(mix(0, u, v), tint.r)),
                                       static_cast<std::uint8_t>(mul255(mix(1, u, v), tint.g)),
                                       static_cast<std::uint8_t>(mul255(mix(2, u, v), tint.b)), tint.a};
                    EXPECT_EQ(pixel(canvas, x, y), over(ground, tinted, mix(3, u, v)))
                        << x << "," << y << " on alpha " << int(ground.a);
                }
        }
}

// A canvas cleared to a colour and one made opaque by a fill of it hold the same pixels, but only
// the first knows every pixel is opaque; whatever is drawn on both must come out the same.
TEST(RendererCanvas, OpaqueCanvasDrawsWhatEachPixelBlendedByItselfGives) {
    std::uint32_t seed = 12345;
    auto next = [&] {
        seed = seed * 1103515245 + 12345;
        return static_cast<std::uint8_t>(seed >> 16);
    };
    std::vector<Color> texels(16 * 12);
    for (Color& t : texels)
        t = {next(), next(), next(), next()};
    texels[0].a = 0, texels[1].a = 255, texels[2].a = 255; // the two ends inside a row
    for (int x = 0; x < 16; ++x)
        texels[16 + x].a = 255, texels[32 + x].a = 0; // and rows of them
    const Texture sprite = texture(16, 12, texels);
    std::vector<std::uint8_t> mask(13 * 9);
    for (std::uint8_t& m : mask)
        m = next() < 100 ? 0 : next() < 100 ? 255 : next();
    const Color ground{240, 240, 240, 255};
    const Color tints[] = {Color::white(), {200, 200, 200, 128}, {215, 25, 32, 255}, {90, 130, 200, 200}};
    RendererCanvas known(64, 48), unknown(64, 48);
    known.clear(ground);
    unknown.clear(Color::clear());
    unknown.fillShape({0, 0, 64, 20}, RendererCanvas::Shape::Rectangle, ground);
    unknown.fillShape({0, 20, 64, 28}, RendererCanvas::Shape::Rectangle, ground);
    for (RendererCanvas* canvas : {&known, &unknown}) {
        canvas->drawSprite({3, 3, 14, 10, 10, 8, 45}, sprite, Color::white()); // turned, before all else
        for (const Color colour : kColours) {
            canvas->fillShape({3.3f, 2.6f, 40.2f, 20.7f}, RendererCanvas::Shape::RoundedRectangle, colour, 6);
            canvas->fillShape({20, 10, 30, 24, 35, 22, 30}, RendererCanvas::Shape::Ellipse, colour);
            canvas->drawMask(37, 30, 13, 9, mask.data(), 13, colour);
        }
        for (const Color tint : tints) {
            canvas->drawSprite({5.5f, 20.25f, 37, 27}, sprite, tint);       // enlarged: every weight
            canvas->drawSprite({40, 4, 11, 7}, sprite, tint);               // shrunk
            canvas->drawSprite({30, 30, 14, 10, 37, 35, 45}, sprite, tint); // turned
            canvas->drawSprite({48, 20, 16, 12}, sprite, tint);             // texel for pixel
        }
        canvas->drawSprite({48, 36, 16, 12}, sprite, Color::white()); // untinted, over the rest
    }
    EXPECT_EQ(known.pixels().rgba, unknown.pixels().rgba);
}
