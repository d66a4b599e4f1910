#pragma once
#include "platform/core/Geometry.h"

#include <optional>

// The movement of the one finger that is down and moving in this frame; nothing with no finger,
// a finger held still, or more than one finger.
std::optional<Vec2> oneFingerDrag();
