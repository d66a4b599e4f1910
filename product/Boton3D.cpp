/*
 * Passes a click on to two shared objects, each looked up at that moment and skipped when absent.
 */
#include "product/Boton3D.h"

#include "product/Llanta_ar.h"
#include "product/Variables.h"

void Boton3D::onPointerClick(const PointerEvent&) {
    if (Variables* loader = Variables::_instance.get()) loader->startRoutine(loader->datos(id, nombre));
    if (Llanta_ar* holder = Llanta_ar::_instance.get()) holder->activarboton();
}
