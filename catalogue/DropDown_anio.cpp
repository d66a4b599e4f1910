#include "catalogue/DropDown_anio.h"

#include "catalogue/DropDownChain.h"
#include "catalogue/DropDown_rin_auto.h"

void DropDown_anio::start() {
    _instance = this;
    shown_.showHeaders(dropdown, {"*AÑO DE AUTO"});
}

void DropDown_anio::Populatelist() {
    shown_.fill(dropdown, &LoadJSONS::activaranio, {&LoadJSONS::ddanio});
}

void DropDown_anio::Dropdown_IndexChanged(int index) {
    const auto picked = shown_.at(index);
    if (!picked) return;
    selecanio = (*picked)[0];
    selecindex = index;
    DropDownChain::resetNext(DropDown_rin_auto::_instance);
}
