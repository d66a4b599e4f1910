/*
 * Clicks and direct calls share one path, which does nothing without a holder or when the holder
 * refuses.
 */
#include "product/CaracteristicasRA.h"

#include "product/Llanta_ar.h"

void CaracteristicasRA::onPointerClick(const PointerEvent&) {
    verCaracteristicas();
}

void CaracteristicasRA::verCaracteristicas() {
    Llanta_ar* holder = Llanta_ar::_instance.get();
    if (holder == nullptr || !holder->canOpenDetail()) return;
    holder->startRoutine(holder->activardetalle());
}
