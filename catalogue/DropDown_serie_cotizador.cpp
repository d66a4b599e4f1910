/*
 * Sits between width and rim in its chain: a refill shows the store's series, and a valid pick is
 * stored before the rim drop-down is reset.
 */
#include "catalogue/DropDown_serie_cotizador.h"

#include "catalogue/DropDownChain.h"
#include "catalogue/DropDown_rin_cotizador.h"

void DropDown_serie_cotizador::start() {
    _instance = this;
    shown_.showHeaders(dropdown, {"*SERIE"});
}

void DropDown_serie_cotizador::Populatelist() {
    shown_.fill(dropdown, &LoadJSONS::activarseriecotizador, {&LoadJSONS::ddserie});
}

void DropDown_serie_cotizador::Dropdown_IndexChanged(int index) {
    const auto picked = shown_.at(index);
    // No entry, no reset.
    if (!picked) return;
    selecserie = (*picked)[0];
    selecindex = index;
    DropDownChain::resetNext(DropDown_rin_cotizador::_instance);
}
