#pragma once
#include "platform/Geometry.h"

// A pointer (mouse or finger) event delivered to the components of the object under it.
struct PointerEvent {
    Vec2 position; // canvas units
    Vec2 delta;    // movement since the last event of this pointer
    int pointerId = 0;
};
