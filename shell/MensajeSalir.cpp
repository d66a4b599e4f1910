/*
 * Passes its own template and the given text to the warning popup's code.
 */
#include "shell/MensajeSalir.h"

#include "catalogue/MensajeAdvertencia.h"

void MensajeSalir::activarmensaje(std::string_view texto) {
    MensajeAdvertencia::showPopup(mensaje, texto);
}
