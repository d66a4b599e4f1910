/*
 * Shows the size of SaveLoad::listaCompras on the badge; start registers the badge in _instance,
 * through which refresh reaches it when the cart changes.
 */
#include "quotation/Carrito.h"

#include "catalogue/SaveLoad.h"
#include "platform/core/Log.h"

#include <string>

void Carrito::start() {
    _instance = this;
    actualizarcantidad();
}

void Carrito::actualizarcantidad() {
    const std::string count = std::to_string(SaveLoad::listaCompras.size());
    if (cantidad) cantidad->text = count;
    Log::info("SaveLoad.listaCompras.Count:_ " + count);
}

void Carrito::refresh() {
    if (Carrito* badge = _instance.get()) badge->actualizarcantidad();
}
