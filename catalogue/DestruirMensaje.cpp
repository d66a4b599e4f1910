/*
 * Clears the popups, whitens the update button's picture again and then tells the store, in that
 * order, so the store hears of it after the removal.
 */
#include "catalogue/DestruirMensaje.h"

#include "catalogue/LoadJSONS.h"
#include "platform/controls/Image.h"
#include "platform/engine/Engine.h"

void DestruirMensaje::removeAllPopups() {
    SceneObject* holder = engine().findWithTag("mensaje");
    if (holder == nullptr) return;
    // Walks a copy of the list, since destroying a child may change the holder's own.
    for (const auto& popup : std::vector(holder->children()))
        engine().destroy(popup.get());
}

void DestruirMensaje::cerrarmensaje() {
    if (SceneObject* update = engine().find("btn_actualizar"))
        if (auto* picture = update->get<Image>()) picture->color = Color::white();
    removeAllPopups();
    if (LoadJSONS::_instance) LoadJSONS::_instance->popupsClosed();
}
