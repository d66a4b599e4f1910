/*
 * While pressed, adds each frame's one-finger drag to running angles and sets the rotation from
 * them.
 */
#include "product/Rotate.h"

#include "platform/core/Log.h"
#include "platform/engine/SceneObject.h"
#include "product/OneFingerDrag.h"

void Rotate::onPointerDown(const PointerEvent&) {
    moviendo = true;
    Log::info("true");
}

void Rotate::update() {
    if (!moviendo) return;
    const auto drag = oneFingerDrag();
    if (!drag) return;
    // From zero, a drag of (10, 5) at the default speeds gives yaw 40, pitch -40 and rotation (40,
    // -40, 0).
    yaw += speedH * drag->x;
    pitch -= speedV * drag->y;
    obj().rotation = {-pitch, -yaw, 0};
}
