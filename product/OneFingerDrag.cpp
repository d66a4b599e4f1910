/*
 * Reads this frame's input; the count is tested first because touch(0) needs a touch.
 */
#include "product/OneFingerDrag.h"

#include "platform/engine/Engine.h"

std::optional<Vec2> oneFingerDrag() {
    const Input& input = engine().input();
    if (input.touchCount() != 1 || input.touch(0).phase != Input::TouchPhase::Moved) return std::nullopt;
    return input.touch(0).deltaPosition;
}
