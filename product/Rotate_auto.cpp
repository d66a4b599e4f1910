#include "product/Rotate_auto.h"

#include "platform/core/Log.h"
#include "platform/engine/SceneObject.h"
#include "product/OneFingerDrag.h"

void Rotate_auto::onPointerDown(const PointerEvent&) {
    moviendo = true;
    Log::info("true");
}

void Rotate_auto::update() {
    if (!moviendo) return;
    const auto drag = oneFingerDrag();
    if (!drag) return;
    yaw += speedH * drag->x;
    pitch -= speedV * drag->y;
    obj().rotation = {0, -yaw, 0}; // the pitch is kept but does not tilt the object
}
