/*
 * Holds an on/off state that a click flips while `interactable` holds; code can set it with or
 * without notice, and setting the same value again calls no listener.
 */
#pragma once
#include "platform/engine/Component.h"

#include <functional>
#include <vector>

// An on/off control; a change raises its event.
class Toggle : public Component {
public:
    bool interactable = true;
    std::vector<std::function<void(bool)>> onValueChanged;

    bool isOn() const { return isOn_; }
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on) { isOn_ = on; }
    void onPointerClick(const PointerEvent&) override {
        if (interactable) setIsOn(!isOn_);
    }

private:
    bool isOn_ = false;
};
