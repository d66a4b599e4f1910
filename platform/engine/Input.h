#pragma once
#include "platform/core/Geometry.h"

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// Touch, pointer and key input of one frame. The window or the headless driver queues input;
// the engine makes it current at the beginning of the next frame and clears it after that frame.
// Keys are named: "back" (Escape and the Android back), "f", "return", letters, digits...
//
// Each finger on the screen is reported once per frame, however many events it sent: its latest
// position, its movement summed over the frame and its phase. A finger that sent nothing since the
// last frame is still reported, as Stationary, until it is lifted.
class Input {
public:
    enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
    struct Touch {
        int fingerId = 0;
        TouchPhase phase = TouchPhase::Began;
        Vec2 position;
        Vec2 deltaPosition;
    };

    // Read by components during a frame.
    bool keyDown(std::string_view key) const { return keysDown_.count(std::string(key)) > 0; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& touch(int index) const { return touches_.at(static_cast<size_t>(index)); }
    // Horizontal pointer movement of this frame in canvas units (the pointer axis).
    float pointerDeltaX() const { return pointerDeltaX_; }

    // Queued for the next frame.
    void pressKey(std::string key) { queuedKeys_.insert(std::move(key)); }
    void fingerDown(int fingerId, Vec2 at);
    void fingerMove(int fingerId, Vec2 at);
    void fingerUp(int fingerId, Vec2 at);
    void movePointer(float deltaX) { queuedPointerDeltaX_ += deltaX; }

    void beginFrame();
    void endFrame();

private:
    // A finger on the screen and what it did since the last frame.
    struct Finger {
        Vec2 position;
        Vec2 moved;
        bool began = false;
        bool ended = false;
    };

    std::set<std::string> keysDown_, queuedKeys_;
    std::map<int, Finger> fingers_;
    std::vector<Touch> touches_;
    float pointerDeltaX_ = 0, queuedPointerDeltaX_ = 0;
};
