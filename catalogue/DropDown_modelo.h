#pragma once
#include "catalogue/ShownOptions.h"
#include "platform/controls/Dropdown.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

#include <string>

// The vehicle model drop-down of the tyre selector, filled by the brand; a model refills the years.
class DropDown_modelo : public Component {
public:
    static inline Ref<DropDown_modelo> _instance;

    Ref<Dropdown> dropdown;
    int selecindex = 0;
    std::string selecmodelo = "*MODELO DE AUTO";
    std::string selecmodeloid = "0";

    void start() override;
    void update() override {}
    void Populatelist();
    void Dropdown_IndexChanged(int index);

private:
    ShownOptions shown_;
};
