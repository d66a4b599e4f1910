/*
 * Ends its chain: the rims come from the store's own detail list, ddringd, and a pick is only
 * remembered here.
 */
#include "catalogue/DropDown_rin_detalle.h"

void DropDown_rin_detalle::start() {
    _instance = this;
    shown_.showHeaders(dropdown, {"*RIN"});
}

void DropDown_rin_detalle::Populatelist() {
    shown_.fill(dropdown, &LoadJSONS::activarrindetalle, {&LoadJSONS::ddringd});
}

void DropDown_rin_detalle::Dropdown_IndexChanged(int index) {
    const auto picked = shown_.at(index);
    if (!picked) return;
    selecrin = (*picked)[0];
    selecindex = index;
}
