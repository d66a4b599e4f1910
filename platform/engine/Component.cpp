/*
 * Gives components checked access to their object and passes their routines to the current engine,
 * which clears object_ on destruction; from then on obj() throws.
 */
#include "platform/engine/Component.h"

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

SceneObject& Component::obj() const {
    if (object_ == nullptr) throw std::logic_error("component without object");
    return *object_;
}

bool Component::alive() const {
    return object_ != nullptr && object_->alive();
}

void Component::startRoutine(Routine routine) {
    engine().startRoutine(std::move(routine), *this);
}

void Component::stopAllRoutines() {
    engine().stopRoutines(*this);
}
