#pragma once
#include "catalogue/ShownOptions.h"
#include "platform/controls/Dropdown.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

#include <string>

// The front width drop-down of the tyre selector and the quotation; outside the quotation it hands
// the width to the tyre selector.
class DropDown_ancho_tire : public Component {
public:
    static inline Ref<DropDown_ancho_tire> _instance;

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
