#include "catalogue/DropDown_paises.h"

#include "catalogue/LoadJSONS.h"

void DropDown_paises::start() {
    _instance = this;
    if (dropdown) dropdown->clearOptions();
}

void DropDown_paises::Populatelist() {
    if (!dropdown || !LoadJSONS::_instance) return;
    dropdown->clearOptions();
    LoadJSONS::_instance->activarpaises();
    shown_ = LoadJSONS::_instance->ddpaises;
    dropdown->addOptions(shown_);
}

void DropDown_paises::Dropdown_IndexChanged(int index) {
    if (index < 0 || index >= static_cast<int>(shown_.size())) return;
    selecpais = shown_[static_cast<size_t>(index)];
    selecindex = index;
}
