/*
 * Finger events update a map that lasts across frames, while keys and pointer movement collect in
 * queues. beginFrame turns both into the snapshot that components read, and endFrame empties that
 * snapshot but keeps the fingers.
 */
#include "platform/engine/Input.h"

void Input::fingerDown(int fingerId, Vec2 at) {
    fingers_[fingerId] = Finger{at, {}, true, false};
}

void Input::fingerMove(int fingerId, Vec2 at) {
    auto found = fingers_.find(fingerId);
    if (found == fingers_.end() || found->second.ended) return;
    Finger& finger = found->second;
    // Steps add up: x going 10, 14, 11 leaves a movement of 1.
    finger.moved = {finger.moved.x + at.x - finger.position.x, finger.moved.y + at.y - finger.position.y};
    finger.position = at;
}

void Input::fingerUp(int fingerId, Vec2 at) {
    // Must come before ended is set, because fingerMove ignores an ended finger.
    fingerMove(fingerId, at);
    if (auto found = fingers_.find(fingerId); found != fingers_.end()) found->second.ended = true;
}

namespace {
Input::TouchPhase phaseOf(bool began, bool ended, Vec2 moved) {
    // Ended wins, so a press and lift between two frames reports no Began.
    if (ended) return Input::TouchPhase::Ended;
    if (began) return Input::TouchPhase::Began;
    if (moved.x != 0 || moved.y != 0) return Input::TouchPhase::Moved;
    return Input::TouchPhase::Stationary;
}
} // namespace

void Input::beginFrame() {
    keysDown_ = std::move(queuedKeys_);
    // A moved-from set has unspecified contents.
    queuedKeys_.clear();
    touches_.clear();
    for (auto it = fingers_.begin(); it != fingers_.end();) {
        Finger& finger = it->second;
        touches_.push_back(
            {it->first, phaseOf(finger.began, finger.ended, finger.moved), finger.position, finger.moved});
        if (finger.ended) {
            it = fingers_.erase(it);
            continue;
        }
        finger.moved = {};
        finger.began = false;
        ++it;
    }
    pointerDeltaX_ = queuedPointerDeltaX_;
    queuedPointerDeltaX_ = 0;
}

void Input::endFrame() {
    keysDown_.clear();
    touches_.clear();
    pointerDeltaX_ = 0;
}
