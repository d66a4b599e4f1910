#include "catalogue/DropDown_rin_tire.h"

#include "catalogue/DropDownChain.h"
#include "catalogue/DropDown_producto_tire.h"

void DropDown_rin_tire::start() {
    _instance = this;
    shown_.showHeaders(dropdown, {"*RIN"});
}

void DropDown_rin_tire::Populatelist() {
    shown_.fill(dropdown, &LoadJSONS::activarrintire, {&LoadJSONS::ddring});
}

void DropDown_rin_tire::Dropdown_IndexChanged(int index) {
    const auto picked = shown_.at(index);
    if (!picked) return;
    selecrin = (*picked)[0];
    selecindex = index;
    // In the quotation the rim hands nothing to the tyre selector and refills the products instead.
    if (DropDownChain::inQuotation(*this))
        DropDownChain::resetNext(DropDown_producto_tire::_instance);
    else
        DropDownChain::handToTireSelector(&ScreenControllers::TireSelectorFields::r, selecrin);
}
