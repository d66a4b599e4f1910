#pragma once
#include <string>

// The arithmetic of the toolbox calculator, in single precision in the order the calculator
// gives it. A size is metric (first field = width in mm, 100 or more) or in inches (first field
// = overall diameter, below 100).
namespace SizeComparison {
struct TyreSize {
    float first = 0, second = 0, rim = 0;
};

// The tolerance window by vehicle type (1 to 4) and brakes (1 ABS, 2 without): upper and lower
// diameter tolerance in percent, and how much the replacement's first field may exceed the
// original's. Any other pair gives zeros.
struct Tolerance {
    float L = 0, M = 0, J = 0, K = 0;
};
Tolerance toleranceFor(int vehicle, int brakes);

// Overall diameter in mm.
float overallDiameter(const TyreSize& size);
// Rounded to hundredths, half to even.
float hundredths(float value);

struct Result {
    float diameterOriginal = 0, diameterReplacement = 0;
    float difference = 0; // percent
    float upper = 0, lower = 0;
    bool compatible = false;
    // False when a diameter is zero or not a number: nothing can be compared or drawn.
    bool measurable = false;
};
Result compare(const TyreSize& original, const TyreSize& replacement, const Tolerance& tolerance);

// The drawing: tyre and rim discs scaled so that the size with the taller sidewall is 200 units.
struct Drawing {
    float tyreOriginal = 0, rimOriginal = 0, widthOriginal = 0;
    float tyreReplacement = 0, rimReplacement = 0, widthReplacement = 0;
};
Drawing draw(const TyreSize& original, const TyreSize& replacement);

// A number as the panel writes it: general decimal form, "0" for anything not finite.
std::string shown(float value);
// "205/55R16", "31/10.5R15".
std::string sizeText(const TyreSize& size);
} // namespace SizeComparison
