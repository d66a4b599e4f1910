#pragma once
#include "catalogue/ShownOptions.h"
#include "platform/controls/Dropdown.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

// The toolbox's brakes drop-down: selecindex 1 is with ABS, 2 without, 0 none chosen.
class DropDown_frenos_toolbox : public Component {
public:
    static inline Ref<DropDown_frenos_toolbox> _instance;

    Ref<Dropdown> dropdown;
    int selecindex = 0;
    TextList list = {"*FRENOS", "ABS", "SIN ABS"};

    void start() override;
    void update() override {}
    void Populatelist();
    void Dropdown_IndexChanged(int index);

private:
    ShownOptions shown_;
};
