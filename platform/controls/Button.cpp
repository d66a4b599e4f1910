#include "platform/controls/Button.h"

#include "platform/engine/PointerEvent.h"
#include "platform/engine/SceneObject.h"

void Button::click() {
    if (!interactable || !alive() || !obj().activeInHierarchy()) return;
    const auto listeners = onClick; // a listener may change the list
    for (const auto& listener : listeners)
        listener();
}

void Button::onPointerClick(const PointerEvent& event) {
    if (event.button == PointerButton::Primary) click();
}
