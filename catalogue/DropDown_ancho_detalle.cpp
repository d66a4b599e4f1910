#include "catalogue/DropDown_ancho_detalle.h"

#include "catalogue/DropDownChain.h"
#include "catalogue/DropDown_serie_detalle.h"

void DropDown_ancho_detalle::start() {
    _instance = this;
    Populatelist();
}

void DropDown_ancho_detalle::Populatelist() {
    shown_.fill(dropdown, &LoadJSONS::activaranchodetalle, {&LoadJSONS::ddanchod});
}

void DropDown_ancho_detalle::Dropdown_IndexChanged(int index) {
    const auto picked = shown_.at(index);
    if (!picked) return;
    selecancho = (*picked)[0];
    selecindex = index;
    DropDownChain::resetNext(DropDown_serie_detalle::_instance);
}
