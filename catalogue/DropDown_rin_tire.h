#pragma once
#include "catalogue/ShownOptions.h"
#include "platform/controls/Dropdown.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

#include <string>

// The front rim drop-down of the tyre selector and the quotation. Outside the quotation it hands the
// rim to the tyre selector; in the quotation it refills the product drop-down of that size.
class DropDown_rin_tire : public Component {
public:
    static inline Ref<DropDown_rin_tire> _instance;

    Ref<Dropdown> dropdown;
    int selecindex = 0;
    std::string selecrin = "*RIN";

    void start() override;
    void update() override {}
    void Populatelist();
    void Dropdown_IndexChanged(int index);

private:
    ShownOptions shown_;
};
