/*
 * Fills itself with model names paired with their ids and, on a pick, keeps both before resetting
 * the year drop-down.
 */
#include "catalogue/DropDown_modelo.h"

#include "catalogue/DropDownChain.h"
#include "catalogue/DropDown_anio.h"

void DropDown_modelo::start() {
    _instance = this;
    shown_.showHeaders(dropdown, {"*MODELO DE AUTO", "0"});
}

void DropDown_modelo::Populatelist() {
    shown_.fill(dropdown, &LoadJSONS::activarmodelo, {&LoadJSONS::ddmodelo, &LoadJSONS::ddmodeloid});
}

void DropDown_modelo::Dropdown_IndexChanged(int index) {
    const auto picked = shown_.at(index);
    if (!picked) return;
    // Columns follow the order given to fill: 0 name, 1 id.
    selecmodelo = (*picked)[0];
    selecmodeloid = (*picked)[1];
    selecindex = index;
    DropDownChain::resetNext(DropDown_anio::_instance);
}
