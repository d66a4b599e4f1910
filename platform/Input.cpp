/*
 * Input queued between frames becomes current in beginFrame and is dropped in endFrame.
 */
#include "platform/Input.h"

void Input::beginFrame() {
    keysDown_ = std::move(queuedKeys_);
    // A moved-from container may still hold elements.
    queuedKeys_.clear();
    touches_ = std::move(queuedTouches_);
    queuedTouches_.clear();
    pointerDeltaX_ = queuedPointerDeltaX_;
    queuedPointerDeltaX_ = 0;
}

void Input::endFrame() {
    keysDown_.clear();
    touches_.clear();
    pointerDeltaX_ = 0;
}
