#include "catalogue/DropDown_ancho_pos.h"

#include "catalogue/DropDownChain.h"
#include "catalogue/DropDown_serie_pos.h"

void DropDown_ancho_pos::start() {
    _instance = this;
    Populatelist();
}

void DropDown_ancho_pos::Populatelist() {
    shown_.fill(dropdown, &LoadJSONS::activarancho, {&LoadJSONS::ddancho});
}

void DropDown_ancho_pos::Dropdown_IndexChanged(int index) {
    const auto picked = shown_.at(index);
    if (!picked) return;
    selecancho = (*picked)[0];
    selecindex = index;
    DropDownChain::resetNext(DropDown_serie_pos::_instance);
}
