#pragma once
#include "catalogue/ShownOptions.h"
#include "platform/controls/Dropdown.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

#include <string>

// The vehicle rim drop-down of the tyre selector; hands the rim to the tyre selector and refills
// the vehicle sizes.
class DropDown_rin_auto : public Component {
public:
    static inline Ref<DropDown_rin_auto> _instance;

    Ref<Dropdown> dropdown;
    int selecindex = 0;
    std::string selecrinauto = "RIN";

    void start() override;
    void update() override {}
    void Populatelist();
    void Dropdown_IndexChanged(int index);

private:
    ShownOptions shown_;
};
