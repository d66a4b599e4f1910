#pragma once
#include "catalogue/ShownOptions.h"
#include "platform/controls/Dropdown.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

#include <string>

// The vehicle year drop-down of the tyre selector, filled by the model; a year refills the rims.
class DropDown_anio : public Component {
public:
    static inline Ref<DropDown_anio> _instance;

    Ref<Dropdown> dropdown;
    int selecindex = 0;
    std::string selecanio = "*AÑO DE AUTO";

    void start() override;
    void update() override {}
    void Populatelist();
    void Dropdown_IndexChanged(int index);

private:
    ShownOptions shown_;
};
