/*
 * Switches the view between image targets: start picks the first live entry, and track shows one
 * by name.
 */
#include "platform/device/ImageTracker.h"

void ImageTracker::start() {
    for (const auto& target : targets)
        if (SceneObject* first = target.get()) {
            track(first->name);
            return;
        }
}

bool ImageTracker::track(std::string_view name) {
    SceneObject* found = nullptr;
    // The search runs to the end, so among targets of the same name the last one wins.
    for (const auto& target : targets)
        if (SceneObject* object = target.get(); object != nullptr && object->name == name) found = object;
    if (found == nullptr) return false;
    for (const auto& target : targets)
        if (SceneObject* object = target.get()) object->setActive(object == found);
    tracked_ = found;
    return true;
}
