#pragma once
#include "platform/engine/Component.h"

#include <functional>
#include <vector>

// A button: a click runs its listeners in order while it is interactable. Only the primary button
// (a finger, the mouse's left button) presses it; a right click leaves it alone.
class Button : public Component {
public:
    bool interactable = true;
    std::vector<std::function<void()>> onClick;

    void addListener(std::function<void()> listener) { onClick.push_back(std::move(listener)); }
    void click();
    void onPointerClick(const PointerEvent& event) override;
};
