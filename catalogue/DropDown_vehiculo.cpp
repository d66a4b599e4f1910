/*
 * Shows its own fixed list at start, without the data store; a pick keeps only the position and
 * logs the text.
 */
#include "catalogue/DropDown_vehiculo.h"

#include "platform/core/Log.h"

void DropDown_vehiculo::start() {
    _instance = this;
    Populatelist();
}

void DropDown_vehiculo::Populatelist() {
    shown_.show(dropdown, {list});
}

void DropDown_vehiculo::Dropdown_IndexChanged(int index) {
    const auto picked = shown_.at(index);
    if (!picked) return;
    selecindex = index;
    Log::info((*picked)[0]);
}
