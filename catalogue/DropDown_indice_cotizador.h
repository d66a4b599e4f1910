#pragma once
#include "catalogue/ShownOptions.h"
#include "platform/controls/Dropdown.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

#include <string>

// The quotation's load-index drop-down, filled by the quotation rim.
class DropDown_indice_cotizador : public Component {
public:
    static inline Ref<DropDown_indice_cotizador> _instance;

    Ref<Dropdown> dropdown;
    int selecindex = 0;
    std::string selecindice = "*INDICE DE CARGA";
    std::string iciv = "0";
    std::string caracteristica;

    void start() override;
    void update() override {}
    void Populatelist();
    void Dropdown_IndexChanged(int index);

private:
    ShownOptions shown_;
};
