#include "catalogue/DropDown_ancho_tire.h"

#include "catalogue/DropDownChain.h"
#include "catalogue/DropDown_serie_tire.h"

void DropDown_ancho_tire::start() {
    _instance = this;
    Populatelist();
}

void DropDown_ancho_tire::Populatelist() {
    shown_.fill(dropdown, &LoadJSONS::activarancho, {&LoadJSONS::ddancho});
}

void DropDown_ancho_tire::Dropdown_IndexChanged(int index) {
    const auto picked = shown_.at(index);
    if (!picked) return;
    selecancho = (*picked)[0];
    selecindex = index;
    if (!DropDownChain::inQuotation(*this))
        DropDownChain::handToTireSelector(&ScreenControllers::TireSelectorFields::w, selecancho);
    DropDownChain::resetNext(DropDown_serie_tire::_instance);
}
