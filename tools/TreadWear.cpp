/*
 * Scales the depth left above the floor to a percentage without clamping: 8 mm worn to 1 mm gives
 * "-9" and "109".
 */
#include "tools/TreadWear.h"

#include "platform/core/Numbers.h"

namespace TreadWear {

Percentages compute(float original, float current) {
    // Returning here also keeps the divisor below above zero.
    if (original <= kFloorMm) return {"0", "100"};
    const float remaining = (current - kFloorMm) / (original - kFloorMm) * 100.0f;
    const float wear = 100.0f - remaining;
    return {Numbers::formatGeneral(Numbers::roundHalfEven(remaining)),
            Numbers::formatGeneral(Numbers::roundHalfEven(wear))};
}
} // namespace TreadWear
