#include "catalogue/DropDown_marca.h"

#include "catalogue/DropDownChain.h"
#include "catalogue/DropDown_modelo.h"

void DropDown_marca::start() {
    _instance = this;
    Populatelist();
}

void DropDown_marca::Populatelist() {
    shown_.fill(dropdown, &LoadJSONS::activarmarca, {&LoadJSONS::ddmarca, &LoadJSONS::ddmarcaid});
}

void DropDown_marca::Dropdown_IndexChanged(int index) {
    const auto picked = shown_.at(index);
    if (!picked) return;
    selecmarca = (*picked)[0];
    selecmarcaid = (*picked)[1];
    selecindex = index;
    DropDownChain::resetNext(DropDown_modelo::_instance);
}
