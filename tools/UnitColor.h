#pragma once
#include "platform/core/Color.h"

#include <cmath>
#include <cstdint>

// A colour given with channels from 0 to 1, as the calculators' layouts write them.
inline Color unitColor(float r, float g, float b, float a = 1) {
    auto channel = [](float v) {
        return static_cast<std::uint8_t>(std::lround(std::fmin(std::fmax(v, 0.f), 1.f) * 255));
    };
    return {channel(r), channel(g), channel(b), channel(a)};
}
