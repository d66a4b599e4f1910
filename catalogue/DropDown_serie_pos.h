#pragma once
#include "catalogue/ShownOptions.h"
#include "platform/controls/Dropdown.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

#include <string>

// The rear series drop-down of the tyre selector, filled by the rear width.
class DropDown_serie_pos : public Component {
public:
    static inline Ref<DropDown_serie_pos> _instance;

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
