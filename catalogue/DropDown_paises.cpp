/*
 * Empties the control at start, takes the country list on request and keeps the last valid pick
 * with its position.
 */
#include "catalogue/DropDown_paises.h"

void DropDown_paises::start() {
    _instance = this;
    if (dropdown) dropdown->clearOptions();
}

void DropDown_paises::Populatelist() {
    shown_.fill(dropdown, &LoadJSONS::activarpaises, {&LoadJSONS::ddpaises});
}

void DropDown_paises::Dropdown_IndexChanged(int index) {
    const auto picked = shown_.at(index);
    if (!picked) return;
    selecpais = (*picked)[0];
    selecindex = index;
}
