#pragma once
#include "catalogue/ShownOptions.h"
#include "platform/controls/Dropdown.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

#include <string>

// The rear width drop-down of the tyre selector.
class DropDown_ancho_pos : public Component {
public:
    static inline Ref<DropDown_ancho_pos> _instance;

    Ref<Dropdown> dropdown;
    int selecindex = 0;
    std::string selecancho = "*ANCHO";

    void start() override;
    void update() override {}
    void Populatelist();
    void Dropdown_IndexChanged(int index);

private:
    ShownOptions shown_;
};
