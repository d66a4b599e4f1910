/*
 * Ends the rear size chain: a refill shows the store's rims, and a pick changes only this
 * component's own fields.
 */
#include "catalogue/DropDown_rin_pos.h"

void DropDown_rin_pos::start() {
    _instance = this;
    shown_.showHeaders(dropdown, {"*RIN"});
}

void DropDown_rin_pos::Populatelist() {
    shown_.fill(dropdown, &LoadJSONS::activarrinpos, {&LoadJSONS::ddring});
}

void DropDown_rin_pos::Dropdown_IndexChanged(int index) {
    const auto picked = shown_.at(index);
    if (!picked) return;
    selecrin = (*picked)[0];
    selecindex = index;
}
