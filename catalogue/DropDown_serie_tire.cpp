/*
 * Stores the picked front series, offers it to the tyre selector where that applies, and resets
 * the front rims.
 */
#include "catalogue/DropDown_serie_tire.h"

#include "catalogue/DropDownChain.h"
#include "catalogue/DropDown_rin_tire.h"

void DropDown_serie_tire::start() {
    _instance = this;
    shown_.showHeaders(dropdown, {"*SERIE"});
}

void DropDown_serie_tire::Populatelist() {
    shown_.fill(dropdown, &LoadJSONS::activarserietire, {&LoadJSONS::ddserie});
}

void DropDown_serie_tire::Dropdown_IndexChanged(int index) {
    const auto picked = shown_.at(index);
    if (!picked) return;
    selecserie = (*picked)[0];
    selecindex = index;
    // Only the hand-over depends on the screen; the rim reset below runs in the quotation too.
    if (!DropDownChain::inQuotation(*this))
        DropDownChain::handToTireSelector(&ScreenControllers::TireSelectorFields::s, selecserie);
    DropDownChain::resetNext(DropDown_rin_tire::_instance);
}
