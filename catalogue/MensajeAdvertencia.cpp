#include "catalogue/MensajeAdvertencia.h"

#include "platform/Engine.h"
#include "platform/Label.h"
#include "platform/Log.h"

void MensajeAdvertencia::start() {
    _instance = this;
}

SceneObject* MensajeAdvertencia::showPopup(const Template& popup, std::string_view texto) {
    SceneObject* holder = engine().findWithTag("mensaje");
    if (holder == nullptr || !popup) {
        Log::error("no popup holder on screen " + engine().activeScreen());
        return nullptr;
    }
    SceneObject& shown = engine().clone(popup, *holder);
    if (auto* label = shown.getInChildren<Label>()) label->text = std::string(texto);
    return &shown;
}

void MensajeAdvertencia::activarmensaje(std::string_view texto) {
    showPopup(mensaje, texto);
}

void MensajeAdvertencia::show(std::string_view texto) {
    if (_instance)
        _instance->activarmensaje(texto);
    else
        Log::error("no warning popup on screen " + engine().activeScreen() + ": " + std::string(texto));
}
