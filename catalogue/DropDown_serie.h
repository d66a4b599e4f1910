#pragma once
#include "catalogue/ShownOptions.h"
#include "platform/controls/Dropdown.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

#include <string>

// The technical sheet's series drop-down, filled by the width; a series refills the rims.
class DropDown_serie : public Component {
public:
    static inline Ref<DropDown_serie> _instance;

    Ref<Dropdown> dropdown;
    int selecindex = 0;
    std::string selecserie = "*SERIE";

    void start() override;
    void update() override {}
    void Populatelist();
    void Dropdown_IndexChanged(int index);

private:
    ShownOptions shown_;
};
