/*
 * Heads the front size chain, so it fills itself at start instead of waiting for an earlier
 * choice, and a valid pick resets the width drop-down.
 */
#include "catalogue/DropDown_segmento_tire.h"

#include "catalogue/DropDownChain.h"
#include "catalogue/DropDown_ancho_tire.h"

void DropDown_segmento_tire::start() {
    _instance = this;
    if (dropdown) dropdown->clearOptions();
    Populatelist();
}

void DropDown_segmento_tire::Populatelist() {
    shown_.fill(dropdown, &LoadJSONS::activarsegmentotire, {&LoadJSONS::ddsegmento});
}

void DropDown_segmento_tire::Dropdown_IndexChanged(int index) {
    // An unmatched index leaves the chain below untouched.
    const auto picked = shown_.at(index);
    if (!picked) return;
    selecsegmento = (*picked)[0];
    selecindex = index;
    DropDownChain::resetNext(DropDown_ancho_tire::_instance);
}
