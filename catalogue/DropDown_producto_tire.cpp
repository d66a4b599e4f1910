/*
 * Shows products as three parallel columns (name, id, data) and copies all three from the picked
 * row.
 */
#include "catalogue/DropDown_producto_tire.h"

#include "catalogue/ScreenControllers.h"

void DropDown_producto_tire::start() {
    _instance = this;
    shown_.showHeaders(dropdown, {"*NOMBRE DEL PRODUCTO", "0", ""});
}

void DropDown_producto_tire::Populatelist() {
    LoadJSONS* store = LoadJSONS::_instance.get();
    if (store == nullptr) return;
    store->activarproductotire();
    // Must sit between the reset and show: earlier its products would be wiped, later they would
    // be missing from the control.
    ScreenControllers::cotizador.call(&ScreenControllers::CotizadorCalls::agregaritemllanta2);
    shown_.show(dropdown, {store->ddproducto, store->ddproducto_id, store->ddproducto_data});
}

void DropDown_producto_tire::Dropdown_IndexChanged(int index) {
    const auto picked = shown_.at(index);
    if (!picked) return;
    selecproducto = (*picked)[0];
    selecproducto_id = (*picked)[1];
    selecproducto_data = (*picked)[2];
    selecindex = index;
}
