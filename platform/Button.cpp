#include "platform/Button.h"

#include "platform/SceneObject.h"

void Button::click() {
    if (!interactable || !alive() || !obj().activeInHierarchy()) return;
    const auto listeners = onClick; // a listener may change the list
    for (const auto& listener : listeners)
        listener();
}
