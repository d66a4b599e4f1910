/*
 * Each call to activarmensaje makes a fresh copy of the popup template and hands it the four texts
 * with their units, "mm" for the depths and "%" for the percentages.
 */
#include "tools/MensajeGarantia.h"

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "tools/DestruirMensajeGarantia.h"

void MensajeGarantia::start() {
    _instance = this;
}

void MensajeGarantia::activarmensaje(const std::string& actual, const std::string& original,
                                     const std::string& remanente, const std::string& desgaste) {
    SceneObject* holder = engine().findWithTag("mensaje_garantia");
    if (holder == nullptr || !mensaje) {
        Log::error("no warranty result holder on screen " + engine().activeScreen());
        return;
    }
    // The texts go into the copy, so the template keeps no values from an earlier result.
    SceneObject& shown = engine().clone(mensaje, *holder);
    if (auto* result = shown.getInChildren<DestruirMensajeGarantia>(true)) {
        result->actual = actual + "mm";
        result->original = original + "mm";
        result->remanente = remanente + "%";
        result->desgaste = desgaste + "%";
    }
}
