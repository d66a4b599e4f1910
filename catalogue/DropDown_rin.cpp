/*
 * Shows only its header until a refill brings the rims; a pick is stored here and resets no
 * further drop-down.
 */
#include "catalogue/DropDown_rin.h"

void DropDown_rin::start() {
    _instance = this;
    shown_.showHeaders(dropdown, {"*RIN"});
}

void DropDown_rin::Populatelist() {
    shown_.fill(dropdown, &LoadJSONS::activarrin, {&LoadJSONS::ddring});
}

void DropDown_rin::Dropdown_IndexChanged(int index) {
    const auto picked = shown_.at(index);
    if (!picked) return;
    selecrin = (*picked)[0];
    selecindex = index;
}
