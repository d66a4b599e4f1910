/*
 * Accepting the update needs a reachable network; without one a warning is shown and neither the
 * update flag nor the screen changes.
 */
#include "catalogue/Actualizar.h"

#include "catalogue/DestruirMensaje.h"
#include "catalogue/Globals.h"
#include "catalogue/MensajeAdvertencia.h"
#include "platform/engine/Engine.h"
#include "platform/http/HttpClient.h"

void Actualizar::cerrarmensaje() {
    if (!HttpClient::reachable()) {
        MensajeAdvertencia::show("No hay conexión de internet.");
        return;
    }
    Globals::update = true;
    engine().changeScreen("LoadJSON");
    DestruirMensaje::removeAllPopups();
}
