#include "catalogue/DropDown_medida_auto.h"

#include "catalogue/DropDownChain.h"

void DropDown_medida_auto::start() {
    _instance = this;
    shown_.showHeaders(dropdown, {"MEDIDA"});
}

void DropDown_medida_auto::Populatelist() {
    shown_.fill(dropdown, &LoadJSONS::activarmedidaauto, {&LoadJSONS::ddmedidaauto});
}

void DropDown_medida_auto::Dropdown_IndexChanged(int index) {
    const auto picked = shown_.at(index);
    if (!picked) return;
    selecmedidaauto = (*picked)[0];
    selecindex = index;
    DropDownChain::handToTireSelector(&ScreenControllers::TireSelectorFields::ma, selecmedidaauto);
}
