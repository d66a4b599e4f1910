#pragma once
#include "catalogue/ShownOptions.h"
#include "platform/controls/Dropdown.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

#include <string>

// The front series drop-down of the tyre selector and the quotation; outside the quotation it hands
// the series to the tyre selector.
class DropDown_serie_tire : public Component {
public:
    static inline Ref<DropDown_serie_tire> _instance;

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
