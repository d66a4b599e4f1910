/*
 * Needs no data store: its fixed list is shown at start, and a pick keeps the position while the
 * text is only logged.
 */
#include "catalogue/DropDown_vehiculo_toolbox.h"

#include "platform/core/Log.h"

void DropDown_vehiculo_toolbox::start() {
    _instance = this;
    Populatelist();
}

void DropDown_vehiculo_toolbox::Populatelist() {
    shown_.show(dropdown, {list});
}

void DropDown_vehiculo_toolbox::Dropdown_IndexChanged(int index) {
    const auto picked = shown_.at(index);
    if (!picked) return;
    selecindex = index;
    Log::info((*picked)[0]);
}
