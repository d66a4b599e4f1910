/*
 * Loads one brand's products into the control, and a pick stores name and id before the width
 * drop-down is reset.
 */
#include "catalogue/DropDown_producto_cotizador.h"

#include "catalogue/DropDownChain.h"
#include "catalogue/DropDown_ancho_cotizador.h"

void DropDown_producto_cotizador::start() {
    _instance = this;
}

void DropDown_producto_cotizador::Populatelist(const std::string& selecmarca) {
    LoadJSONS* store = LoadJSONS::_instance.get();
    if (store == nullptr) return;
    // Runs before the two lists are read below, so they belong to this brand.
    store->activarproductocotizador(selecmarca);
    shown_.show(dropdown, {store->ddproducto, store->ddproducto_id});
}

void DropDown_producto_cotizador::Dropdown_IndexChanged(int index) {
    const auto picked = shown_.at(index);
    if (!picked) return;
    selecproducto = (*picked)[0];
    selecproducto_id = (*picked)[1];
    selecindex = index;
    DropDownChain::resetNext(DropDown_ancho_cotizador::_instance);
}
