/*
 * Registers itself at start and shows the filters panel, if set, on request.
 */
#include "selector/btn_filtros.h"

void btn_filtros::start() {
    _instance = this;
}

void btn_filtros::activarfiltros() {
    if (SceneObject* panel = filtros.get()) panel->setActive(true);
}
