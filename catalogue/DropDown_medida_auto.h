#pragma once
#include "catalogue/ShownOptions.h"
#include "platform/controls/Dropdown.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

#include <string>

// The vehicle size drop-down of the tyre selector; hands the size to the tyre selector.
class DropDown_medida_auto : public Component {
public:
    static inline Ref<DropDown_medida_auto> _instance;

    Ref<Dropdown> dropdown;
    int selecindex = 0;
    std::string selecmedidaauto = "MEDIDA";

    void start() override;
    void update() override {}
    void Populatelist();
    void Dropdown_IndexChanged(int index);

private:
    ShownOptions shown_;
};
