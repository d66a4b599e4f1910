/*
 * Fills itself already at start, remembers the picked segment and passes its position to the
 * technical sheet.
 */
#include "catalogue/DropDown_segmento.h"

#include "catalogue/ScreenControllers.h"

void DropDown_segmento::start() {
    _instance = this;
    if (dropdown) dropdown->clearOptions();
    Populatelist();
}

void DropDown_segmento::Populatelist() {
    shown_.fill(dropdown, &LoadJSONS::activarsegmento, {&LoadJSONS::ddsegmento});
}

void DropDown_segmento::Dropdown_IndexChanged(int index) {
    const auto picked = shown_.at(index);
    if (!picked) return;
    selecsegmento = (*picked)[0];
    selecindex = index;
    // The sheet receives the position, not the text: the third entry arrives as 2. Without a sheet
    // nothing is passed.
    if (const auto* sheet = ScreenControllers::fichaTecnica.get(); sheet && sheet->segmento)
        *sheet->segmento = index;
}
