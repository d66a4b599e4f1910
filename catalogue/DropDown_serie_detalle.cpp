/*
 * Takes its series from the store's separate detail list, ddseried, and resets the detail rims
 * after a valid pick.
 */
#include "catalogue/DropDown_serie_detalle.h"

#include "catalogue/DropDownChain.h"
#include "catalogue/DropDown_rin_detalle.h"

void DropDown_serie_detalle::start() {
    _instance = this;
    shown_.showHeaders(dropdown, {"*SERIE"});
}

void DropDown_serie_detalle::Populatelist() {
    shown_.fill(dropdown, &LoadJSONS::activarseriedetalle, {&LoadJSONS::ddseried});
}

void DropDown_serie_detalle::Dropdown_IndexChanged(int index) {
    const auto picked = shown_.at(index);
    // Without an entry both the old series and the rims stay.
    if (!picked) return;
    selecserie = (*picked)[0];
    selecindex = index;
    DropDownChain::resetNext(DropDown_rin_detalle::_instance);
}
