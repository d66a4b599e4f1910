/*
 * Holds the popup's two button actions; popups are removed even where the screen has no
 * "btn_actualizar" or it has no picture.
 */
#include "shell/DestruirMensajeSalir.h"

#include "catalogue/DestruirMensaje.h"
#include "platform/controls/Image.h"
#include "platform/engine/Engine.h"

void DestruirMensajeSalir::cerrarmensaje() {
    if (SceneObject* update = engine().find("btn_actualizar"))
        if (auto* picture = update->get<Image>()) picture->color = Color::white();
    DestruirMensaje::removeAllPopups();
}

void DestruirMensajeSalir::salirapp() {
    engine().quit();
}
