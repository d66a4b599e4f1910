/*
 * Shows the update prompt by handing its own template to MensajeAdvertencia::showPopup.
 */
#include "catalogue/MensajeActualizar.h"

#include "catalogue/MensajeAdvertencia.h"

void MensajeActualizar::activarmensaje(std::string_view texto, bool) {
    MensajeAdvertencia::showPopup(mensaje, texto);
}
