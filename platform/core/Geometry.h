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
    bool empty() const { return width <= 0 || height <= 0; }
    Vec2 centre() const { return {x + width / 2, y + height / 2}; }
    // The part both rectangles cover (empty, of zero size, when they do not meet).
    Rect intersect(const Rect& o) const {
        const float x0 = x > o.x ? x : o.x, y0 = y > o.y ? y : o.y;
        const float x1 = x + width < o.x + o.width ? x + width : o.x + o.width;
        const float y1 = y + height < o.y + o.height ? y + height : o.y + o.height;
        return {x0, y0, x1 > x0 ? x1 - x0 : 0, y1 > y0 ? y1 - y0 : 0};
    }
};

inline constexpr float kCanvasWidth = 640;
inline constexpr float kCanvasHeight = 1136;
