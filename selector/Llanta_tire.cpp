/*
 * Publishes the most recently started component as the shared instance, and opens a size's detail
 * panel: clone first, then hand-over, then element switch.
 */
#include "selector/Llanta_tire.h"

#include "platform/engine/Engine.h"

void Llanta_tire::start() {
    _instance = this;
}

void Llanta_tire::activardetalle() {
    SceneObject* holder = engine().findWithTag("detalle");
    if (!godetalle || holder == nullptr) return; // no detail panel on this screen yet
    SceneObject& panel = engine().clone(godetalle, *holder);
    if (handOverToDetail) handOverToDetail(panel, *this);
    if (activarelementos) activarelementos();
}
