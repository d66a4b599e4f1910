// Draws the app's own artwork (menu button pictures, country flags, icons, the loading screen
// background) as PNG files into the folder named on the command line. Run at build time.
#include "platform/core/Files.h"
#include "platform/core/Utf8.h"
#include "platform/pictures/ImageDecoder.h"
#include "platform/renderer/RendererCanvas.h"
#include "platform/renderer/RendererGlyphs.h"
#include "platform/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

namespace {
using Shape = RendererCanvas::Shape;
constexpr float kPi = 3.14159265358979f;

// Takes 0xRRGGBB; each cast keeps the low eight bits, so 0xd71920 gives 0xd7, then 0x19 out of
// 0xd719, then 0x20.
Color rgb(unsigned hex, std::uint8_t alpha = 255) {
    return {static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8),
            static_cast<std::uint8_t>(hex), alpha};
}

// A canvas with the few drawing words the pictures need; coordinates in pixels, rows from the top.
class Painter {
public:
    Painter(int width, int height) : canvas(width, height) { canvas.clear(Color::clear()); }

    // (x, y) is the top left corner before turning. The pivot passed on is the middle of the box,
    // so `degrees` turns the shape in place, counter-clockwise when positive.
    void shape(Shape s, float x, float y, float w, float h, Color c, float radius = 0, float degrees = 0) {
        canvas.fillShape({x, y, w, h, x + w / 2, y + h / 2, degrees}, s, c, radius);
    }
    void rect(float x, float y, float w, float h, Color c) { shape(Shape::Rectangle, x, y, w, h, c); }
    void circle(float cx, float cy, float r, Color c) {
        shape(Shape::Ellipse, cx - r, cy - r, 2 * r, 2 * r, c);
    }
    // A bar of thickness `t` from (x0, y0) to (x1, y1) with round-ish ends.
    void line(float x0, float y0, float x1, float y1, float t, Color c) {
        // The bar is laid out flat around the midpoint and then turned. It is `t` longer than the
        // distance, so each end reaches t / 2 past its point and strokes that share a point join
        // without a gap: from (28, 64) to (104, 64) with t = 12 it covers x from 22 to 110.
        const float length = std::hypot(x1 - x0, y1 - y0);
        // Rows grow downwards, so atan2 measures clockwise on screen and the sign is turned round:
        // a line going down to the right at 45 degrees gets -45.
        const float degrees = -std::atan2(y1 - y0, x1 - x0) * 180.0f / kPi;
        const float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
        canvas.fillShape({cx - (length + t) / 2, cy - t / 2, length + t, t, cx, cy, degrees},
                         Shape::RoundedRectangle, c, t / 2);
    }
    // An arc of a ring around (cx, cy), angles in degrees counter-clockwise from the right.
    void arc(float cx, float cy, float r, float from, float to, float t, Color c) {
        // One straight piece for each 6 degrees, but at least 8, so short arcs still look curved:
        // 60 to 330 gives 270 / 6 = 45 pieces. Each piece begins where the one before it ended.
        const int steps = std::max(8, static_cast<int>(std::fabs(to - from) / 6));
        for (int i = 0; i < steps; ++i) {
            const float a0 =
                (from + (to - from) * static_cast<float>(i) / static_cast<float>(steps)) * kPi / 180;
            const float a1 =
                (from + (to - from) * static_cast<float>(i + 1) / static_cast<float>(steps)) * kPi / 180;
            line(cx + r * std::cos(a0), cy - r * std::sin(a0), cx + r * std::cos(a1), cy - r * std::sin(a1),
                 t, c);
        }
    }
    // Text centred on (cx, cy) by its ink.
    void text(const std::string& s, int size, bool bold, float cx, float cy, Color c) {
        // Text takes two passes: the first sets the glyphs from pen 0 on baseline 0 and finds the
        // box around their ink, the second draws them shifted so that the middle of that box lands
        // on (cx, cy).
        struct Placed {
            const RendererGlyphs::Glyph* glyph;
            float x;
        };
        std::vector<Placed> placed;
        float pen = 0, minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
        for (char32_t ch : utf8::decode(s)) {
            const auto& g = glyphs.glyph(bold, size, ch);
            // The address is kept while later characters are looked up, so the references glyph()
            // returns must stay valid until the drawing loop is done.
            placed.push_back({&g, pen});
            // A glyph without ink, such as a space, leaves the box alone but still moves the pen
            // below.
            if (g.width > 0) {
                minX = std::min(minX, pen + static_cast<float>(g.left));
                maxX = std::max(maxX, pen + static_cast<float>(g.left + g.width));
                // `top` counts upwards from the baseline while rows count downwards: a top of 10
                // and a height of 12 span rows -10 to 2.
                minY = std::min(minY, static_cast<float>(-g.top));
                maxY = std::max(maxY, static_cast<float>(g.height - g.top));
            }
            pen += TextLayout::measure(utf8::encode(ch), size, bold);
        }
        // The limits start crossed over, so they are still crossed when no glyph had ink, the
        // empty string included; there is nothing to centre then.
        if (minX > maxX) return;
        // With ink from 2 to 42 and cx = 160, ox is 160 - 22 = 138 and the ink runs from 140 to
        // 180.
        const float ox = cx - (minX + maxX) / 2, baseline = cy - (minY + maxY) / 2;
        for (const auto& p : placed)
            if (p.glyph->width > 0)
                canvas.drawMask(static_cast<int>(std::lround(ox + p.x)) + p.glyph->left,
                                static_cast<int>(std::lround(baseline)) - p.glyph->top, p.glyph->width,
                                p.glyph->height, p.glyph->coverage.data(), p.glyph->width, c);
    }
    bool save(const std::string& folder, const std::string& name) {
        // An empty result counts as a failed encoding. The name is recorded after the write
        // succeeded, so `names` lists the pictures really written.
        const auto bytes = ImageDecoder::encodePng(canvas.pixels());
        if (bytes.empty() || !Files::writeBytes(folder + "/" + name + ".png", bytes)) {
            std::cerr << "make-artwork: cannot write " << name << '\n';
            return false;
        }
        names.push_back(name);
        return true;
    }

    RendererCanvas canvas;
    // Both are static because each picture has a Painter of its own: the glyphs are shared between
    // pictures, and the names add up over the whole run for the final count.
    static RendererGlyphs glyphs;
    static std::vector<std::string> names;
};
RendererGlyphs Painter::glyphs;
std::vector<std::string> Painter::names;

// ---- menu button pictures: a coloured tile with a white pictogram --------------------------

constexpr int kTileW = 320, kTileH = 240;
const Color kWhite = Color::white();

// Painted from the outside in, each disc covering the middle of the last, so the order of the
// calls makes the rings.
void tyre(Painter& p, Color tile) {
    const float cx = 160, cy = 120;
    p.circle(cx, cy, 84, kWhite);
    for (int i = 0; i < 16; ++i) {
        // Sixteen notches, 22.5 degrees apart. The extra 90 degrees lays the long side along the
        // rim: at a = 0 the notch stands upright at the right edge and cuts the white disc from
        // radius 84 in to 76.
        const float a = static_cast<float>(i) * 22.5f;
        const float r = a * kPi / 180;
        p.shape(Shape::Rectangle, cx + 80 * std::cos(r) - 9, cy - 80 * std::sin(r) - 4, 18, 8, tile, 0,
                a + 90);
    }
    p.circle(cx, cy, 56, tile);
    p.circle(cx, cy, 44, kWhite);
    p.circle(cx, cy, 30, tile);
    for (int i = 0; i < 5; ++i) {
        // Five dots 72 degrees apart, the first at the top. At radius 38 and 4 in size they stay
        // inside the white ring between 30 and 44.
        const float r = (static_cast<float>(i) * 72 + 90) * kPi / 180;
        p.circle(cx + 38 * std::cos(r), cy - 38 * std::sin(r), 4, tile);
    }
    p.circle(cx, cy, 10, kWhite);
}

// The bars start 22 below the top edge and follow every 20, so five of them end at 22 + 80 + 8 =
// 110; `h` has to leave room for that. Page and bars each turn about their own centre.
void page(Painter& p, Color tile, float x, float y, float w, float h, float degrees, int lines) {
    p.shape(Shape::RoundedRectangle, x, y, w, h, kWhite, 8, degrees);
    for (int i = 0; i < lines; ++i)
        p.shape(Shape::RoundedRectangle, x + 14, y + 22 + static_cast<float>(i) * 20, w - 28, 8, tile, 4,
                degrees);
}

// The pages lean opposite ways and mirror each other about x = 160. They overlap, and the second
// is painted over the first.
void guides(Painter& p, Color tile) {
    page(p, tile, 78, 50, 90, 140, 8, 5);
    page(p, tile, 152, 50, 90, 140, -8, 5);
}

// The handle is a white block with a tile-coloured hole. The hole reaches down to y = 96, so the
// body, which starts at 80, must come afterwards to cover its lower end.
void toolbox(Painter& p, Color tile) {
    p.shape(Shape::RoundedRectangle, 120, 42, 80, 46, kWhite, 12);
    p.shape(Shape::RoundedRectangle, 136, 56, 48, 40, tile, 6);
    p.shape(Shape::RoundedRectangle, 72, 80, 176, 112, kWhite, 14);
    p.rect(72, 120, 176, 8, tile);
    p.shape(Shape::RoundedRectangle, 146, 112, 28, 24, tile, 4);
}

void technicalSheet(Painter& p, Color tile) {
    page(p, tile, 105, 40, 110, 160, 0, 6);
    // The tile-coloured disc leaves a 7 pixel ring around the white lens, which would otherwise
    // vanish into the white page.
    p.circle(190, 168, 26, tile);
    p.circle(190, 168, 19, kWhite);
    p.line(204, 182, 222, 200, 9, kWhite);
}

void quotation(Painter& p, Color tile) {
    p.shape(Shape::RoundedRectangle, 100, 40, 120, 160, kWhite, 10);
    p.text("$", 96, true, 160, 112, tile);
    p.rect(120, 172, 80, 8, tile);
}

// Draws white alone and leaves the tile colour unnamed; the parameter stays so that the function
// fits Section::draw.
void augmentedReality(Painter& p, Color) {
    const float l = 80, r = 240, t = 48, b = 192, arm = 34, w = 10;
    p.line(l, t, l + arm, t, w, kWhite), p.line(l, t, l, t + arm, w, kWhite);
    p.line(r, t, r - arm, t, w, kWhite), p.line(r, t, r, t + arm, w, kWhite);
    p.line(l, b, l + arm, b, w, kWhite), p.line(l, b, l, b - arm, w, kWhite);
    p.line(r, b, r - arm, b, w, kWhite), p.line(r, b, r, b - arm, w, kWhite);
    p.text("AR", 64, true, 160, 120, kWhite);
}

// Writes one picture for each pairing of section and colour, 6 x 3 = 18, named like
// menu_guides_red.
bool menuButtons(const std::string& folder) {
    struct Section {
        const char* name;
        std::function<void(Painter&, Color)> draw;
    };
    const std::vector<Section> sections{{"tireselector", tyre},   {"guides", guides},
                                        {"toolbox", toolbox},     {"technicalsheet", technicalSheet},
                                        {"quotation", quotation}, {"ar", augmentedReality}};
    const std::vector<std::pair<const char*, Color>> colours{
        {"red", rgb(0xd71920)}, {"blue", rgb(0x1f4e9c)}, {"grey", rgb(0x4a4f57)}};
    bool ok = true;
    for (const auto& section : sections)
        for (const auto& [colourName, colour] : colours) {
            Painter p(kTileW, kTileH);
            p.shape(Shape::RoundedRectangle, 0, 0, kTileW, kTileH, colour, 24);
            // A translucent black strip darkens the tile's lower edge; it goes on before the
            // pictogram so as not to tint it.
            p.shape(Shape::RoundedRectangle, 0, kTileH - 24, kTileW, 24, rgb(0x000000, 40), 12);
            section.draw(p, colour);
            // save() stands before `&& ok` so that it still runs after an earlier picture failed.
            ok = p.save(folder, std::string("menu_") + section.name + "_" + colourName) && ok;
        }
    return ok;
}

// ---- flags: colour bands, 3:2 ---------------------------------------------------------------

constexpr int kFlagW = 300, kFlagH = 200;

// The shares are fractions of the flag's height and should add up to 1. Each band is drawn one
// pixel too tall and the next covers the excess, which hides seams where a third of 200 is no
// whole number; the last band's excess falls off the canvas.
void bands(Painter& p, const std::vector<std::pair<float, Color>>& rows) {
    float y = 0;
    for (const auto& [share, colour] : rows) {
        p.rect(0, y, kFlagW, share * kFlagH + 1, colour);
        y += share * kFlagH;
    }
}

// Uses the same one pixel overlap, from left to right; the last column ends at the canvas edge and
// needs none.
void columns(Painter& p, Color a, Color b, Color c) {
    p.rect(0, 0, kFlagW / 3.0f + 1, kFlagH, a);
    p.rect(kFlagW / 3.0f, 0, kFlagW / 3.0f + 1, kFlagH, b);
    p.rect(2 * kFlagW / 3.0f, 0, kFlagW / 3.0f, kFlagH, c);
}

bool flags(const std::string& folder) {
    bool ok = true;
    auto flag = [&](const char* country, const std::function<void(Painter&)>& draw) {
        Painter p(kFlagW, kFlagH);
        draw(p);
        ok = p.save(folder, std::string("flag_") + country) && ok;
    };
    flag("ecuador", [](Painter& p) {
        bands(p, {{0.5f, rgb(0xffdd00)}, {0.25f, rgb(0x034ea2)}, {0.25f, rgb(0xed1c24)}});
        p.circle(150, 100, 22, rgb(0x8c6d3f));
        p.circle(150, 100, 16, rgb(0x6fb3e0));
    });
    flag("bolivia", [](Painter& p) {
        bands(p, {{1 / 3.0f, rgb(0xd52b1e)}, {1 / 3.0f, rgb(0xf9e300)}, {1 / 3.0f, rgb(0x007934)}});
    });
    flag("peru", [](Painter& p) { columns(p, rgb(0xd91023), kWhite, rgb(0xd91023)); });
    flag("venezuela", [](Painter& p) {
        bands(p, {{1 / 3.0f, rgb(0xffcc00)}, {1 / 3.0f, rgb(0x00247d)}, {1 / 3.0f, rgb(0xcf142b)}});
        for (int i = 0; i < 8; ++i) {
            // Eight stars from 160 down to 20 degrees in steps of 140 / 7 = 20, on an arc around
            // (150, 128). Its highest stars sit near y = 77, so all of them stay in the middle
            // band.
            const float a = (160 - static_cast<float>(i) * (140.0f / 7)) * kPi / 180;
            p.text("\u2605", 16, false, 150 + 52 * std::cos(a), 128 - 52 * std::sin(a), kWhite);
        }
    });
    flag("colombia", [](Painter& p) {
        bands(p, {{0.5f, rgb(0xfcd116)}, {0.25f, rgb(0x003893)}, {0.25f, rgb(0xce1126)}});
    });
    flag("chile", [](Painter& p) {
        bands(p, {{0.5f, kWhite}, {0.5f, rgb(0xd52b1e)}});
        // Painted after the bands, as it covers the left end of the upper one; the star is centred
        // in this 100 pixel square.
        p.rect(0, 0, kFlagH / 2.0f, kFlagH / 2.0f, rgb(0x0039a6));
        p.text("\u2605", 56, false, kFlagH / 4.0f, kFlagH / 4.0f, kWhite);
    });
    flag("mexico", [](Painter& p) {
        columns(p, rgb(0x006847), kWhite, rgb(0xce1126));
        p.circle(150, 100, 26, rgb(0x8c5a2b));
        p.circle(150, 100, 18, rgb(0x3f7f3a));
    });
    return ok;
}

// ---- icons: white on transparent, tinted by the layouts -----------------------------------

constexpr int kIcon = 128;

bool icons(const std::string& folder) {
    bool ok = true;
    auto icon = [&](const char* name, const std::function<void(Painter&)>& draw) {
        Painter p(kIcon, kIcon);
        draw(p);
        ok = p.save(folder, std::string("icon_") + name) && ok;
    };
    icon("menu", [](Painter& p) {
        for (int i = 0; i < 3; ++i)
            p.shape(Shape::RoundedRectangle, 20, 30 + static_cast<float>(i) * 30, 88, 12, kWhite, 6);
    });
    // All three strokes start at (28, 64), where their rounded ends merge into the tip.
    icon("back", [](Painter& p) {
        p.line(28, 64, 104, 64, 12, kWhite);
        p.line(28, 64, 60, 32, 12, kWhite);
        p.line(28, 64, 60, 96, 12, kWhite);
    });
    icon("close", [](Painter& p) {
        p.line(32, 32, 96, 96, 12, kWhite);
        p.line(96, 32, 32, 96, 12, kWhite);
    });
    icon("cart", [](Painter& p) {
        p.line(12, 28, 30, 28, 10, kWhite);
        p.line(30, 28, 42, 84, 10, kWhite);
        p.shape(Shape::RoundedRectangle, 36, 40, 78, 38, kWhite, 6);
        p.line(42, 84, 104, 84, 10, kWhite);
        p.circle(50, 104, 9, kWhite);
        p.circle(96, 104, 9, kWhite);
    });
    // The frame's right side is left open between y = 40 and 88, and the arrow passes out through
    // that gap at 64.
    icon("logout", [](Painter& p) {
        p.line(24, 20, 72, 20, 10, kWhite);
        p.line(24, 20, 24, 108, 10, kWhite);
        p.line(24, 108, 72, 108, 10, kWhite);
        p.line(72, 20, 72, 40, 10, kWhite);
        p.line(72, 88, 72, 108, 10, kWhite);
        p.line(52, 64, 112, 64, 10, kWhite);
        p.line(112, 64, 92, 44, 10, kWhite);
        p.line(112, 64, 92, 84, 10, kWhite);
    });
    icon("update", [](Painter& p) {
        p.arc(64, 64, 40, 60, 330, 11, kWhite);
        const float a = 60 * kPi / 180;
        // The point of the arc at 60 degrees, its starting angle, where the two strokes of the
        // head meet.
        const float ex = 64 + 40 * std::cos(a), ey = 64 - 40 * std::sin(a);
        // The head points the way the arc turns (clockwise) at its end.
        for (float side : {-1.0f, 1.0f}) {
            // The direction along a circle is a quarter turn from its radius, hence sine for x and
            // cosine for y below. Adding kPi makes it point back along the arc, and `side` spreads
            // the two strokes 45 degrees to either side.
            const float back = a + kPi + side * kPi / 4;
            p.line(ex, ey, ex + 26 * std::sin(back), ey + 26 * std::cos(back), 11, kWhite);
        }
    });
    return ok;
}

// ---- loading screen background --------------------------------------------------------------

bool loadingBackground(const std::string& folder) {
    constexpr int w = 640, h = 1136;
    Painter p(w, h);
    const Color top = rgb(0x1b1f2a), bottom = rgb(0x4a0d12);
    for (int y = 0; y < h; ++y) {
        // Dividing by h - 1 makes t exactly 0 on the first row and 1 on the last, so both end
        // colours appear unmixed.
        const float t = static_cast<float>(y) / static_cast<float>(h - 1);
        // b - a is worked out as int, so a channel may also fall: green goes from 31 to 13 and is
        // 22 at t = 0.5.
        auto mix = [t](std::uint8_t a, std::uint8_t b) {
            return static_cast<std::uint8_t>(std::lround(a + (b - a) * t));
        };
        p.rect(0, static_cast<float>(y), w, 1,
               {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), 255});
    }
    const float cx = 320, cy = 500;
    // These discs are translucent and blend, so the tints add up towards the middle; the outermost
    // ring has just the first one.
    p.circle(cx, cy, 230, rgb(0xffffff, 18));
    p.circle(cx, cy, 170, rgb(0x000000, 40));
    p.circle(cx, cy, 120, rgb(0xffffff, 14));
    for (int i = 0; i < 24; ++i) {
        // Blocks every 15 degrees, turned to lie along the circle as in tyre(); they stay within
        // the 230 disc.
        const float a = static_cast<float>(i) * 15;
        const float r = a * kPi / 180;
        p.shape(Shape::Rectangle, cx + 214 * std::cos(r) - 18, cy - 214 * std::sin(r) - 7, 36, 14,
                rgb(0x000000, 50), 0, a + 90);
    }
    p.text("RODAVIA", 64, true, 320, 860, rgb(0xffffff, 220));
    return p.save(folder, "bg_loading");
}
} // namespace

// Exits with 2 on wrong usage, 1 when the folder or a picture could not be written, and 0
// otherwise.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make-artwork FOLDER\n";
        return 2;
    }
    const std::string folder = argv[1];
    if (!Files::createFolder(folder)) return 1;
    // A single & evaluates all four calls, so one failed group does not keep the others from being
    // drawn.
    const bool ok = menuButtons(folder) & flags(folder) & icons(folder) & loadingBackground(folder);
    std::cout << "make-artwork: " << Painter::names.size() << " pictures in " << folder << '\n';
    return ok ? 0 : 1;
}
