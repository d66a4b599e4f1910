#pragma once
#include "catalogue/ShownOptions.h"
#include "platform/controls/Dropdown.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

#include <string>

// The warranty's size drop-down, filled from the chosen product's sizes; a size refills the codes.
class DropDown_medida_garantia : public Component {
public:
    static inline Ref<DropDown_medida_garantia> _instance;

    Ref<Dropdown> dropdown;
    int selecindex = 0;
    std::string selecmedidaauto = "*MEDIDA";

    void start() override;
    void update() override {}
    void Populatelist();
    void Dropdown_IndexChanged(int index);

private:
    ShownOptions shown_;
};
