#include "catalogue/DropDown_ancho_cotizador.h"

#include "catalogue/DropDownChain.h"
#include "catalogue/DropDown_serie_cotizador.h"

void DropDown_ancho_cotizador::start() {
    _instance = this;
    shown_.showHeaders(dropdown, {"*ANCHO"});
}

void DropDown_ancho_cotizador::Populatelist() {
    shown_.fill(dropdown, &LoadJSONS::activaranchocotizador, {&LoadJSONS::ddancho});
}

void DropDown_ancho_cotizador::Dropdown_IndexChanged(int index) {
    const auto picked = shown_.at(index);
    if (!picked) return;
    selecancho = (*picked)[0];
    selecindex = index;
    DropDownChain::resetNext(DropDown_serie_cotizador::_instance);
}
