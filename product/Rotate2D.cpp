/*
 * Steps through pictures by drag direction while pressed, wrapping at both ends.
 */
#include "product/Rotate2D.h"

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "product/OneFingerDrag.h"

void Rotate2D::onPointerDown(const PointerEvent&) {
    moviendo = true;
    Log::info("true");
}

void Rotate2D::update() {
    // The finger drag only decides whether to step; the direction comes from pointerDeltaX, and
    // zero keeps the frame.
    if (!moviendo || !oneFingerDrag()) return;
    const int count = static_cast<int>(imgllantas.size());
    const float dx = engine().input().pointerDeltaX();
    if (count > 0 && dx < 0) {
        pos = (pos + 1) % count;
        Log::info("Mouse moved left");
    } else if (count > 0 && dx > 0) {
        // Adding count first avoids a negative remainder: with 8 frames, 0 steps back to 7.
        pos = (pos + count - 1) % count;
        Log::info("Mouse moved right");
    }
    mostrar();
}

void Rotate2D::mostrar() {
    if (pos < 0 || pos >= static_cast<int>(imgllantas.size())) return;
    ProfilePic = imgllantas[static_cast<size_t>(pos)];
    if (img) img->sprite = ProfilePic;
}
