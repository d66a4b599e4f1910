/*
 * Refills from the store's vehicle rims, and a pick goes first to the tyre selector and then on to
 * the size drop-down.
 */
#include "catalogue/DropDown_rin_auto.h"

#include "catalogue/DropDownChain.h"
#include "catalogue/DropDown_medida_auto.h"

void DropDown_rin_auto::start() {
    _instance = this;
    shown_.showHeaders(dropdown, {"RIN"});
}

void DropDown_rin_auto::Populatelist() {
    shown_.fill(dropdown, &LoadJSONS::activarrinauto, {&LoadJSONS::ddrinauto});
}

void DropDown_rin_auto::Dropdown_IndexChanged(int index) {
    const auto picked = shown_.at(index);
    if (!picked) return;
    // Stored before the reset, so the next step finds the new rim.
    selecrinauto = (*picked)[0];
    selecindex = index;
    DropDownChain::handToTireSelector(&ScreenControllers::TireSelectorFields::ra, selecrinauto);
    DropDownChain::resetNext(DropDown_medida_auto::_instance);
}
