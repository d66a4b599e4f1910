#pragma once
#include <string>

// The remaining tread and the wear of a tyre, in whole percent, from its original and current
// depth in mm, both counted against the legal floor of 1.6 mm, in single precision.
namespace TreadWear {
inline constexpr float kFloorMm = 1.6f;

struct Percentages {
    std::string remanente; // remaining tread, such as "50" or "-9"
    std::string desgaste;  // wear, such as "50" or "109"
};

// An original depth at or below the floor has no usable tread: 0 remaining, 100 worn.
Percentages compute(float original, float current);
} // namespace TreadWear
