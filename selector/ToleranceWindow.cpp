/*
 * Builds tolerance windows, carries them as text and tests sizes against them. compute derives a
 * window from a size and its tolerances, text and parse convert it, and bounds prepares it for
 * comparison. Window and record diameters both pass through hundredths, so they meet as whole
 * numbers and not as floats that may differ in the last bit. Widths are compared in millimetres as
 * they are.
 */
#include "selector/ToleranceWindow.h"

#include "catalogue/TextRecords.h"
#include "platform/core/Numbers.h"

#include <charconv>
#include <cmath>

namespace {
// Two decimals, halves to the even neighbour, in single precision.
float toHundredthsPrecision(float value) {
    // 0.125 scales to 12.5, a tie that goes to the even 12 and gives 0.12.
    const float scaled = value * 100.0f;
    const float rounded = Numbers::roundHalfEven(scaled);
    return rounded / 100.0f;
}
} // namespace

std::optional<long long> hundredths(float value) {
    if (!std::isfinite(value)) return std::nullopt;
    // The general decimal form is what the window texts carry: the value rounded to seven
    // significant digits. Reading those digits back exactly and counting hundredths gives the
    // whole-number form of the comparison for every magnitude. The digits are read from their
    // scientific form, the same decimal number without the text the general form builds.
    char digits[32];
    // Six digits after the point make seven significant ones: the float nearest 650.86 is written
    // 6.508600e+02 and so loses its binary tail. The longest such text is far shorter than the
    // buffer.
    const auto [end, error] =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::scientific, 6);
    if (error != std::errc()) return std::nullopt;
    double written = 0;
    if (std::from_chars(digits, end, written).ec != std::errc()) return std::nullopt;
    // The product can fall just short of a whole number (1.15 * 100.0 is 114.99999999999999), and
    // the cast alone would cut it to 114.
    return static_cast<long long>(std::nearbyint(written * 100.0));
}

std::optional<ToleranceWindow> ToleranceWindow::compute(float diameter, std::string_view ancho,
                                                        std::string_view rin, const ToleranceParameters& p) {
    const auto width = Numbers::parseInt(ancho);
    if (!width || !std::isfinite(diameter)) return std::nullopt;
    const float W = static_cast<float>(*width);
    ToleranceWindow window;
    const float up = p.positive / 100.0f;
    const float upDelta = up * diameter;
    window.dmax = diameter + upDelta;
    // The negative divisor makes the factor negative, so the delta is added here as well. For a
    // diameter of 640 with tolerances of 2 and 3 percent, dmax is 652.8 and dmin 620.8.
    const float down = p.negative / -100.0f;
    const float downDelta = down * diameter;
    window.dmin = diameter + downDelta;
    window.wmax = p.positivew + W;
    window.wmin = W - p.negativew;
    window.dmax = toHundredthsPrecision(window.dmax);
    window.dmin = toHundredthsPrecision(window.dmin);
    // Parameters that are not finite, or a sum that overflows, end here, so a computed window has
    // four finite bounds.
    if (!std::isfinite(window.dmax) || !std::isfinite(window.dmin) || !std::isfinite(window.wmax) ||
        !std::isfinite(window.wmin))
        return std::nullopt;
    window.rim = std::string(rin);
    return window;
}

std::optional<ToleranceWindow> ToleranceWindow::parse(std::string_view text) {
    const auto parts = splitRecord(text, '_');
    // Parts after the fifth are accepted and ignored.
    if (parts.size() < 5) return std::nullopt;
    const auto dmax = Numbers::parseFloat(parts[0]);
    const auto dmin = Numbers::parseFloat(parts[1]);
    const auto wmax = Numbers::parseFloat(parts[2]);
    const auto wmin = Numbers::parseFloat(parts[3]);
    if (!dmax || !dmin || !wmax || !wmin) return std::nullopt;
    return ToleranceWindow{*dmax, *dmin, *wmax, *wmin, parts[4]};
}

std::string ToleranceWindow::text() const {
    return Numbers::formatGeneral(dmax) + "_" + Numbers::formatGeneral(dmin) + "_" +
           Numbers::formatGeneral(wmax) + "_" + Numbers::formatGeneral(wmin) + "_" + rim;
}

std::optional<ToleranceWindow::Bounds> ToleranceWindow::bounds() const {
    const auto DMAX = hundredths(dmax);
    const auto DMIN = hundredths(dmin);
    if (!DMAX || !DMIN) return std::nullopt;
    // Only the diameters are checked and converted; the width bounds pass through unchanged.
    return Bounds{*DMAX, *DMIN, wmax, wmin};
}

bool ToleranceWindow::Bounds::admits(long long width, long long diameter) const {
    // Compared directly with a float bound, the whole number would itself become a float, which
    // turns 16777217 into 16777216; a double holds both sides exactly at such sizes.
    const double w = static_cast<double>(width);
    return wmin <= w && w <= wmax && dmin <= diameter && diameter <= dmax;
}

bool ToleranceWindow::admits(long long width, float diameter) const {
    const auto D = hundredths(diameter);
    const auto window = bounds();
    // A diameter that is not finite, on either side, means not admitted.
    return D && window && window->admits(width, *D);
}
