/*
 * Shows a header until refilled with the store's series, then stores a valid pick and resets the
 * rim drop-down.
 */
#include "catalogue/DropDown_serie.h"

#include "catalogue/DropDownChain.h"
#include "catalogue/DropDown_rin.h"

void DropDown_serie::start() {
    _instance = this;
    shown_.showHeaders(dropdown, {"*SERIE"});
}

void DropDown_serie::Populatelist() {
    shown_.fill(dropdown, &LoadJSONS::activarserie, {&LoadJSONS::ddserie});
}

void DropDown_serie::Dropdown_IndexChanged(int index) {
    const auto picked = shown_.at(index);
    if (!picked) return;
    // Stored first, so the rim reset finds the new series.
    selecserie = (*picked)[0];
    selecindex = index;
    DropDownChain::resetNext(DropDown_rin::_instance);
}
