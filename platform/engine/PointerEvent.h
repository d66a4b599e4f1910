#pragma once
#include "platform/core/Geometry.h"

// Which button pressed: a finger and the mouse's left button are Primary.
enum class PointerButton { Primary, Secondary };

// A pointer (mouse or finger) event delivered to the components of the object under it.
struct PointerEvent {
    Vec2 position; // canvas units
    Vec2 delta;    // movement since the last event of this pointer
    int pointerId = 0;
    PointerButton button = PointerButton::Primary;
    // 1 for a single press, 2 for the second press of a double tap, and so on.
    int clickCount = 1;
};
