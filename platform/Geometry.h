#pragma once

// Layout units of the portrait canvas: y grows upwards, as in the screen layouts.
struct Vec2 {
    float x = 0, y = 0;
    bool operator==(const Vec2&) const = default;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    bool operator==(const Vec3&) const = default;
};

// An axis-aligned rectangle in canvas units, lower-left corner plus size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    bool contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

inline constexpr float kCanvasWidth = 640;
inline constexpr float kCanvasHeight = 1136;
