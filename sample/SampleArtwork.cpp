/*
 * Draws the sample pictures pixel by pixel from a size, a brand or colour and a label. The tyre
 * pictures share one path: drawTyre takes each pixel's distance and turn from a cached polar grid,
 * tyreColour picks the colour for that place, and shaded applies the light. The picture functions
 * lay a ground first and paint over it, so the order of their calls decides what covers what.
 * Brand references point into one static table, so callers may keep them or compare their
 * addresses.
 */
#include "sample/SampleArtwork.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

namespace {

const std::array<Brand, 4>& brands() {
    // The order matters: brandById picks entries by position, and both lookups fall back to the
    // last one.
    static const std::array<Brand, 4> table = {{
        {"veltrano", "Veltrano", {249, 164, 49, 255}, {0, 0, 0, 255}},
        {"halvorn", "Halvorn", {201, 35, 39, 255}, {255, 255, 255, 255}},
        {"tessaro", "Tessaro", {29, 95, 164, 255}, {255, 255, 255, 255}},
        {"", "Rodavia", {96, 96, 96, 255}, {255, 255, 255, 255}},
    }};
    return table;
}

constexpr double pi = 3.14159265358979323846;

Rgba shaded(Rgba c, double factor) {
    // The clamp comes before the cast because converting an out-of-range double to uint8_t is
    // undefined. Fractions are cut: 249 at factor 0.86 is 214.14 and gives 214.
    auto channel = [factor](uint8_t v) { return static_cast<uint8_t>(std::clamp(v * factor, 0.0, 255.0)); };
    return {channel(c.r), channel(c.g), channel(c.b), c.a};
}

// Distance, turn (0 to 1, clockwise from the right) and light of every pixel around a centre;
// the turntable frames share one grid, so each frame costs lookups only.
struct PolarGrid {
    int width = 0, height = 0;
    std::vector<float> radius, turn, light;
};

const PolarGrid& polarGrid(int width, int height, double cx, double cy) {
    static std::map<std::tuple<int, int, int, int>, PolarGrid> grids;
    // The centre is keyed in half pixels, so 198.5 becomes 397 and stays distinct from 198 and
    // 199.
    const auto key = std::make_tuple(width, height, static_cast<int>(cx * 2), static_cast<int>(cy * 2));
    // One lookup both finds and creates the entry. References to std::map elements survive later
    // insertions, so a returned grid stays valid while others are added.
    auto [found, added] = grids.try_emplace(key);
    PolarGrid& grid = found->second;
    if (!added) return grid;
    grid.width = width;
    grid.height = height;
    const size_t count = static_cast<size_t>(width) * height;
    grid.radius.resize(count);
    grid.turn.resize(count);
    grid.light.resize(count);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Half a pixel is added to measure from the middle of the pixel, not from its corner.
            const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            const double angle = std::atan2(dy, dx);
            const size_t i = static_cast<size_t>(y) * width + x;
            grid.radius[i] = static_cast<float>(std::sqrt(dx * dx + dy * dy));
            // atan2 gives -pi to pi, which this maps to 0 to 1; a pixel straight to the right of
            // the centre has angle 0 and gets 0.5.
            grid.turn[i] = static_cast<float>(angle / (2 * pi) + 0.5);
            // Brightest (1.0) at angle -0.75 pi, the upper left as y grows downwards, and darkest
            // (0.76) at the opposite lower right. It depends on the place only, so the light
            // stands still while the tyre turns.
            grid.light[i] = static_cast<float>(0.88 + 0.12 * std::cos(angle + 0.75 * pi));
        }
    return grid;
}

double fraction(double v) {
    return v - std::floor(v);
}

// The colour of a tyre seen from the side at relative radius r (0 at the hub, 1 at the tread)
// and turn t (already shifted by the rotation).
Rgba tyreColour(double r, double t, const Brand& brand) {
    static const Rgba rubber{34, 34, 36, 255}, groove{70, 70, 74, 255}, sidewall{46, 46, 50, 255};
    static const Rgba lip{222, 224, 228, 255}, rim{178, 182, 190, 255}, window{58, 60, 66, 255};
    static const Rgba hub{150, 154, 162, 255};
    // The rings are tested from the tread inwards and the first match returns, so the order of
    // these tests matters. The gaps between the narrower bands fall through: 0.83 is sidewall and
    // 0.56 is rim.
    if (r > 0.9) return r > 0.955 && fraction(t * 36) < 0.28 ? groove : rubber;
    if (r > 0.86) return fraction(t * 72) < 0.5 ? groove : rubber;
    if (r > 0.79 && r < 0.815) return brand.colour;
    if (r > 0.62) return sidewall;
    if (r > 0.58) return lip;
    // Multiplying the turn by 5 repeats the pattern five times around; the part from 0.14 to 0.43
    // of each fifth is a window and the rest remains rim.
    if (r > 0.24 && r < 0.55 && fraction(t * 5) > 0.14 && fraction(t * 5) < 0.43) return window;
    if (r > 0.18) return rim;
    if (r > 0.11) {
        // The offset puts each nut at 0.72 to 0.80 of its fifth, in line with a spoke and not with
        // a window.
        const bool nut = r > 0.13 && r < 0.16 && fraction(t * 5 + 0.28) < 0.08;
        return nut ? window : hub;
    }
    return brand.colour;
}

void drawTyre(Canvas& canvas, double cx, double cy, double radius, const Brand& brand, double rotation) {
    const PolarGrid& grid = polarGrid(canvas.width(), canvas.height(), cx, cy);
    // Only the rows the tyre can reach are visited, with a margin for rounding, clipped to the
    // canvas.
    const int top = std::max(0, static_cast<int>(cy - radius) - 1);
    const int bottom = std::min(canvas.height(), static_cast<int>(cy + radius) + 2);
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < canvas.width(); ++x) {
            const size_t i = static_cast<size_t>(y) * grid.width + x;
            const double r = grid.radius[i] / radius;
            if (r > 1) continue;
            // The wrap keeps the turn within 0 to 1 after the rotation is added: 0.8 + 0.5 becomes
            // 0.3.
            canvas.set(x, y, shaded(tyreColour(r, fraction(grid.turn[i] + rotation), brand), grid.light[i]));
        }
}

std::string initialsOf(std::string_view label) {
    std::string out;
    // Takes the first two characters that are not spaces, not the first of each word: "LLUVIA"
    // gives "LL".
    for (char c : label)
        if (c != ' ' && out.size() < 2) out += c;
    return out;
}

} // namespace

const Brand& brandById(std::string_view id) {
    if (id == "1") return brands()[0];
    if (id == "2") return brands()[1];
    if (id == "3") return brands()[2];
    return brands()[3];
}

const Brand& brandByWord(std::string_view word) {
    for (const Brand& brand : brands())
        if (brand.word == word) return brand;
    return brands()[3];
}

namespace SampleArtwork {

Canvas productPicture(int width, int height, const Brand& brand, std::string_view design) {
    Canvas canvas(width, height, white);
    const int band = height * 15 / 100;
    // The smaller side limits the tyre: at 380 x 466 the band is 69 high, the width allows 174.8
    // and the height 182.62, so the radius is 174.8.
    const double radius = std::min(width * 0.46, (height - band) * 0.46);
    // The shadow, shifted right and down, must be drawn before the tyre that covers most of it.
    canvas.fillCircle(width / 2.0 + radius * 0.05, (height - band) / 2.0 + radius * 0.06, radius,
                      {222, 222, 222, 255});
    drawTyre(canvas, width / 2.0, (height - band) / 2.0, radius, brand, 0);
    canvas.fillRect(0, height - band, width, band, brand.colour);
    const int scale = Canvas::fittingScale(design, width * 9 / 10, band * 6 / 10);
    canvas.drawTextCentred(design, width / 2, height - band / 2, scale, brand.text);
    return canvas;
}

Canvas turntableFrame(int size, const Brand& brand, int frame) {
    Canvas canvas(size, size, {242, 242, 242, 255});
    // Frame 1 is unturned and frame 30 is turned by 29/30, so going back to frame 1 is one more
    // equal step.
    drawTyre(canvas, size / 2.0, size / 2.0, size * 0.46, brand, (frame - 1) / 30.0);
    return canvas;
}

Canvas modelPicture(int size, const Brand& brand) {
    Canvas canvas(size, size, transparent);
    drawTyre(canvas, size / 2.0, size / 2.0, size * 0.48, brand, 0);
    return canvas;
}

Canvas iconPicture(int width, int height, const Brand& brand, std::string_view label, Rgba ground) {
    Canvas canvas(width, height, ground);
    const double radius = std::min(width, height) * 0.36;
    const double cy = height * 0.40;
    canvas.fillCircle(width / 2.0, cy, radius, brand.colour);
    canvas.fillCircle(width / 2.0, cy, radius * 0.82, shaded(brand.colour, 0.86));
    const std::string initials = initialsOf(label);
    canvas.drawTextCentred(
        initials, width / 2, static_cast<int>(cy),
        Canvas::fittingScale(initials, static_cast<int>(radius * 1.2), static_cast<int>(radius)), brand.text);
    // The label gets what is left below the disc: at 190 x 216 the disc ends at 154.8, the label
    // area starts at 167 and is 49 high.
    const int labelTop = static_cast<int>(cy + radius + height * 0.06);
    const int scale = Canvas::fittingScale(label, width * 92 / 100, (height - labelTop) * 7 / 10);
    canvas.drawTextCentred(label, width / 2, labelTop + (height - labelTop) / 2, scale, darkGrey);
    return canvas;
}

Canvas technologyPicture(int width, int height, std::string_view label, Rgba ground) {
    Canvas canvas(width, height, ground);
    const int margin = width / 20;
    const int panelHeight = height - 2 * margin;
    canvas.fillRoundedRect(margin, margin, width - 2 * margin, panelHeight, width / 12, {44, 48, 56, 255});
    // A tread motif: slanted blocks across the upper part of the panel.
    const int motifTop = margin + panelHeight / 8, motifHeight = panelHeight * 45 / 100;
    // The minimum keeps the modulus below from being zero for widths under 9.
    const int pitch = std::max(6, width / 9);
    // Each block fills six tenths of the pitch, and its edge moves one pixel to the left every two
    // rows, which gives the slant.
    for (int y = motifTop; y < motifTop + motifHeight; ++y)
        for (int x = margin * 2; x < width - margin * 2; ++x)
            if ((x + (y - motifTop) / 2) % pitch < pitch * 6 / 10) canvas.set(x, y, {92, 98, 110, 255});
    const int labelTop = motifTop + motifHeight;
    const int scale =
        Canvas::fittingScale(label, width - 4 * margin, (margin + panelHeight - labelTop) * 5 / 10);
    canvas.drawTextCentred(label, width / 2, labelTop + (margin + panelHeight - labelTop) / 2, scale, white);
    return canvas;
}

Canvas labelledBand(int width, int height, Rgba colour, std::string_view label, Rgba textColour) {
    Canvas canvas(width, height, colour);
    if (!label.empty()) {
        const int scale = Canvas::fittingScale(label, width * 85 / 100, height * 55 / 100);
        canvas.drawTextCentred(label, width / 2, height / 2, scale, textColour);
    }
    return canvas;
}

Canvas togglePicture(bool on) {
    Canvas canvas(96, 48, transparent);
    canvas.fillRoundedRect(0, 4, 96, 40, 20, on ? Rgba{249, 164, 49, 255} : Rgba{150, 150, 150, 255});
    // The knob of radius 17 sits in a track 40 high, so 3 pixels of track show above and below it.
    canvas.fillCircle(on ? 72 : 24, 24, 17, white);
    return canvas;
}

std::string labelOf(std::string_view stem) {
    // Only the first underscore ends the prefix; later ones become spaces, so "tec_a_b" gives "a
    // b". A stem without an underscore is returned whole.
    const size_t cut = stem.find('_');
    std::string label(cut == std::string_view::npos ? stem : stem.substr(cut + 1));
    std::replace(label.begin(), label.end(), '_', ' ');
    return label;
}

} // namespace SampleArtwork
