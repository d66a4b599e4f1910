/*
 * Applies the numbered texture on press, testing the number before it indexes the array.
 */
#include "product/Cambio_color.h"

void Cambio_color::onPointerDown(const PointerEvent&) {
    if (numcolor < 0 || static_cast<size_t>(numcolor) >= texturas.size()) return;
    color.setMainTexture(texturas[static_cast<size_t>(numcolor)]);
}
