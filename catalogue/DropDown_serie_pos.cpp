/*
 * Refills with the store's series through the rear loader, activarseriepos, and a valid pick
 * resets the rear rims.
 */
#include "catalogue/DropDown_serie_pos.h"

#include "catalogue/DropDownChain.h"
#include "catalogue/DropDown_rin_pos.h"

void DropDown_serie_pos::start() {
    _instance = this;
    shown_.showHeaders(dropdown, {"*SERIE"});
}

void DropDown_serie_pos::Populatelist() {
    shown_.fill(dropdown, &LoadJSONS::activarseriepos, {&LoadJSONS::ddserie});
}

void DropDown_serie_pos::Dropdown_IndexChanged(int index) {
    const auto picked = shown_.at(index);
    if (!picked) return;
    // Must hold the new series before the rim reset below.
    selecserie = (*picked)[0];
    selecindex = index;
    DropDownChain::resetNext(DropDown_rin_pos::_instance);
}
