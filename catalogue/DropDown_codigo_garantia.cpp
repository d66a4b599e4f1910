#include "catalogue/DropDown_codigo_garantia.h"

#include "catalogue/ScreenControllers.h"
#include "platform/core/Log.h"

void DropDown_codigo_garantia::start() {
    _instance = this;
    shown_.showHeaders(dropdown, {"*CÓDIGO"});
}

void DropDown_codigo_garantia::Populatelist() {
    shown_.fill(dropdown, &LoadJSONS::activarcodigo_garantia, {&LoadJSONS::ddcodigog});
    Log::info("Populatelist Codigo Garantia");
}

void DropDown_codigo_garantia::Dropdown_IndexChanged(int index) {
    const auto picked = shown_.at(index);
    if (!picked) return;
    seleccodigoauto = (*picked)[0];
    selecindex = index;
    ScreenControllers::garantia.call(&ScreenControllers::GarantiaCalls::buscarMedida);
}
