/*
 * Shows the header, then the store's rims on refill, and passes each valid pick on by resetting
 * the index drop-down.
 */
#include "catalogue/DropDown_rin_cotizador.h"

#include "catalogue/DropDownChain.h"
#include "catalogue/DropDown_indice_cotizador.h"

void DropDown_rin_cotizador::start() {
    _instance = this;
    shown_.showHeaders(dropdown, {"*RIN"});
}

void DropDown_rin_cotizador::Populatelist() {
    shown_.fill(dropdown, &LoadJSONS::activarrincotizador, {&LoadJSONS::ddring});
}

void DropDown_rin_cotizador::Dropdown_IndexChanged(int index) {
    const auto picked = shown_.at(index);
    // Without a matching entry nothing changes and the index drop-down keeps its content.
    if (!picked) return;
    selecrin = (*picked)[0];
    selecindex = index;
    DropDownChain::resetNext(DropDown_indice_cotizador::_instance);
}
