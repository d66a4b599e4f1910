/*
 * Puts warnings on the screen as popups, now or on a later screen. Immediate ones go through the
 * current instance to showPopup, which clones a template under the tagged holder. Those meant for
 * another screen wait in the static pending_ list, which outlives the screen change, until an
 * instance starts on the screen they name.
 */
#include "catalogue/MensajeAdvertencia.h"

#include "platform/controls/Label.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"

#include <algorithm>

void MensajeAdvertencia::start() {
    _instance = this;
    const std::string screen = engine().activeScreen();
    // Notices for other screens move to the front and `due` marks the first one for this screen.
    // With A, Menu, B, Menu and "Menu" opening, the list becomes A, B, Menu, Menu; the stable
    // version keeps the order in which they were queued.
    auto due = std::stable_partition(pending_.begin(), pending_.end(),
                                     [&](const auto& notice) { return notice.first != screen; });
    // The due notices are copied out and erased before any is shown, so each appears on one
    // opening only.
    std::vector<std::pair<std::string, std::string>> shown(due, pending_.end());
    pending_.erase(due, pending_.end());
    for (const auto& notice : shown)
        activarmensaje(notice.second);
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

void MensajeAdvertencia::showOn(const std::string& screen, std::string_view texto) {
    // Both conditions are needed: on the right screen but without an instance, the warning is
    // queued instead of lost.
    if (engine().activeScreen() == screen && _instance) {
        _instance->activarmensaje(texto);
        return;
    }
    showOnNext(screen, texto);
}

void MensajeAdvertencia::showOnNext(const std::string& screen, std::string_view texto) {
    pending_.emplace_back(screen, std::string(texto));
}
