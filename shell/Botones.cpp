/*
 * Arranges the menu buttons once, at start, from the store's quoting and pais.
 */
#include "shell/Botones.h"

#include "catalogue/CurrentStore.h"
#include "platform/core/Log.h"

namespace {
void placeAt(const Ref<SceneObject>& button, float x, float y) {
    // Only x and y change; the button keeps its depth.
    if (button) button->position = {x, y, button->position.z};
}

void hide(const Ref<SceneObject>& button) {
    if (button) button->setActive(false);
}
} // namespace

void Botones::placeFiveInColumn() {
    placeAt(tireselector, -115, 210);
    placeAt(guiasdeproductos, 105, 80);
    placeAt(toolbox, -115, -50);
    placeAt(fichatecnica, 105, -180);
    placeAt(cotizador, -115, -310);
}

void Botones::start() {
    const LoadJSONS& store = currentStore();
    if (store.quoting == "0") {
        placeFiveInColumn();
        hide(cotizador);
        // The slot placeFiveInColumn gave to cotizador, free now that it is hidden.
        placeAt(veltar, -115, -310);
    } else {
        Log::info("si puede ver el cotizador");
    }
    // Runs after the quoting step, so a store matching both ends with cotizador and veltar hidden.
    if (store.pais == "mexico") {
        placeFiveInColumn();
        hide(veltar);
    }
}
