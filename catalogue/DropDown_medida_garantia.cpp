#include "catalogue/DropDown_medida_garantia.h"

#include "catalogue/DropDownChain.h"
#include "catalogue/DropDown_codigo_garantia.h"
#include "platform/core/Log.h"

void DropDown_medida_garantia::start() {
    _instance = this;
    shown_.showHeaders(dropdown, {"*MEDIDA"});
}

void DropDown_medida_garantia::Populatelist() {
    shown_.fill(dropdown, &LoadJSONS::activarmesure_garantia, {&LoadJSONS::ddmesureg});
    Log::info("Populatelist Medida Garantia");
}

void DropDown_medida_garantia::Dropdown_IndexChanged(int index) {
    const auto picked = shown_.at(index);
    if (!picked) return;
    selecmedidaauto = (*picked)[0];
    selecindex = index;
    DropDownChain::resetNext(DropDown_codigo_garantia::_instance);
}
