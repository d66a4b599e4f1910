#include "catalogue/DropDown_indice_cotizador.h"

void DropDown_indice_cotizador::start() {
    _instance = this;
    shown_.showHeaders(dropdown, {"*INDICE DE CARGA", "0", "0"});
}

void DropDown_indice_cotizador::Populatelist() {
    shown_.fill(dropdown, &LoadJSONS::activarindicecotizador,
                {&LoadJSONS::ddindice, &LoadJSONS::ddiciv, &LoadJSONS::ddcaracteristica});
}

void DropDown_indice_cotizador::Dropdown_IndexChanged(int index) {
    const auto picked = shown_.at(index);
    if (!picked) return;
    selecindice = (*picked)[0];
    iciv = (*picked)[1];
    caracteristica = (*picked)[2];
    selecindex = index;
}
