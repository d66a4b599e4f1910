#include "catalogue/DropDown_ancho.h"

#include "catalogue/DropDownChain.h"
#include "catalogue/DropDown_serie.h"

void DropDown_ancho::start() {
    _instance = this;
    Populatelist();
}

void DropDown_ancho::Populatelist() {
    shown_.fill(dropdown, &LoadJSONS::activarancho, {&LoadJSONS::ddancho});
}

void DropDown_ancho::Dropdown_IndexChanged(int index) {
    const auto picked = shown_.at(index);
    if (!picked) return;
    selecancho = (*picked)[0];
    selecindex = index;
    DropDownChain::resetNext(DropDown_serie::_instance);
}
