#pragma once
#include "catalogue/ShownOptions.h"
#include "platform/controls/Dropdown.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

#include <string>

// The vehicle brand drop-down of the tyre selector; a brand refills the models.
class DropDown_marca : public Component {
public:
    static inline Ref<DropDown_marca> _instance;

    Ref<Dropdown> dropdown;
    int selecindex = 0;
    std::string selecmarca = "*MARCA DE AUTO";
    std::string selecmarcaid = "0";

    void start() override;
    void update() override {}
    void Populatelist();
    void Dropdown_IndexChanged(int index);

private:
    ShownOptions shown_;
};
