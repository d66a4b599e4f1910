/*
 * Turns two tyre sizes into diameters, a tolerance verdict and the proportions of a drawing.
 * compare and draw work independently on the same sizes, and both choose metric or inch formulas
 * by the first field. Nothing is kept between calls, so a result depends on the arguments alone.
 */
#include "tools/SizeComparison.h"

#include "platform/core/Numbers.h"

#include <array>
#include <cmath>

namespace SizeComparison {
namespace {
constexpr float kInch = 25.4f;

bool metric(const TyreSize& size) {
    return size.first >= 100;
}

// In the inch branch the second field cancels out: 31/10.5R15 gives (31 - 15) * 25.4 / 4 = 101.6.
// At zero it does not cancel but makes the result NaN, which drawSizes has to catch.
float sidewall(const TyreSize& size) {
    if (metric(size)) return size.first * (size.second / 100) * 0.5f;
    const float a = size.second * kInch / 100;
    const float b = (size.first * kInch - size.rim * kInch) * 0.5f / a;
    return a * b * 0.5f;
}

float rimSize(const TyreSize& size) {
    return size.rim * kInch / 10 * 2;
}

float drawnWidth(const TyreSize& size) {
    return metric(size) ? size.first / 10 * 4 : size.second * kInch / 10 * 4;
}

bool usable(float diameter) {
    return std::isfinite(diameter) && diameter != 0;
}
} // namespace

Tolerance toleranceFor(int vehicle, int brakes) {
    static constexpr std::array<std::array<Tolerance, 2>, 4> table{{
        {{{3, 2, 0, 20}, {3, 3, 0, 20}}},      // AUTOMOVIL
        {{{3.5f, 3, 10, 30}, {5, 4, 10, 30}}}, // SUV/TODOTERRENO
        {{{4, 3, 10, 30}, {5.5f, 4, 10, 30}}}, // PICK UP
        {{{3, 2, 10, 20}, {3, 2, 10, 20}}},    // VAN
    }};
    // Zeros leave no margin: the window closes on the original's own diameter and the first fields
    // must be equal.
    if (vehicle < 1 || vehicle > 4 || brakes < 1 || brakes > 2) return {};
    return table[static_cast<size_t>(vehicle - 1)][static_cast<size_t>(brakes - 1)];
}

float overallDiameter(const TyreSize& size) {
    if (size.first < 100) return size.first * kInch;
    const float half = (size.second / 100) * size.first;
    return (half + half) + size.rim * kInch;
}

float hundredths(float value) {
    return Numbers::roundHalfEven(value * 100) / 100;
}

Result compare(const TyreSize& original, const TyreSize& replacement, const Tolerance& tolerance) {
    Result r;
    r.diameterOriginal = overallDiameter(original);
    r.diameterReplacement = overallDiameter(replacement);
    // Tested before the division below, which needs a nonzero original diameter. The early return
    // leaves the verdict false and the difference and window at 0.
    r.measurable = usable(r.diameterOriginal) && usable(r.diameterReplacement);
    if (!r.measurable) return r;
    // With the first table entry, 205/55R16 (631.9 mm) against 215/55R16 (642.9 mm) gives a
    // difference of 1.74, a window of 619.26 to 650.86 and a first field allowed from 205 to 225:
    // compatible.
    r.difference = hundredths((hundredths(r.diameterReplacement) / hundredths(r.diameterOriginal) - 1) * 100);
    r.upper = hundredths(std::fabs((tolerance.L / 100 + 1) * r.diameterOriginal));
    r.lower = hundredths(std::fabs((1 - tolerance.M / 100) * r.diameterOriginal));
    r.compatible = r.lower <= r.diameterReplacement && r.diameterReplacement <= r.upper &&
                   original.first + tolerance.J <= replacement.first &&
                   replacement.first <= original.first + tolerance.K;
    return r;
}

Drawing draw(const TyreSize& original, const TyreSize& replacement) {
    const float hO = sidewall(original), hR = sidewall(replacement);
    Drawing d{hO + rimSize(original),    rimSize(original),    drawnWidth(original),
              hR + rimSize(replacement), rimSize(replacement), drawnWidth(replacement)};
    const bool replacementTaller = hR > hO;
    const float h = replacementTaller ? hR : hO;
    // Copied before the loop, which overwrites the diameter it comes from. Both branches amount to
    // multiplying by 200 / t: for 205/55R16, t is 137.655, so the tyre becomes 200 and its rim
    // goes from 81.28 to about 118.1.
    const float t = replacementTaller ? d.tyreReplacement : d.tyreOriginal;
    for (float* v : {&d.tyreOriginal, &d.rimOriginal, &d.tyreReplacement, &d.rimReplacement}) {
        if (h < 200)
            *v = *v * ((200 - t) / t + 1);
        else
            *v = *v / ((t - 200) / 200 + 1);
    }
    return d;
}

std::string shown(float value) {
    return std::isfinite(value) ? Numbers::formatGeneral(value) : "0";
}

std::string sizeText(const TyreSize& size) {
    return shown(size.first) + "/" + shown(size.second) + "R" + shown(size.rim);
}
} // namespace SizeComparison
