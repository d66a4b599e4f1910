#pragma once
#include "catalogue/ShownOptions.h"
#include "platform/controls/Dropdown.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

#include <string>

// The vehicle-type drop-down of the tyre selector and the quotation; a change clears the front
// width, series and rim.
class DropDown_segmento_tire : public Component {
public:
    static inline Ref<DropDown_segmento_tire> _instance;

    Ref<Dropdown> dropdown;
    int selecindex = 0;
    std::string selecsegmento = "TIPO DE VEHÍCULO";

    void start() override;
    void update() override {}
    void Populatelist();
    void Dropdown_IndexChanged(int index);

private:
    ShownOptions shown_;
};
