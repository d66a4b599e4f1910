#pragma once
#include "catalogue/ShownOptions.h"
#include "platform/controls/Dropdown.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

#include <string>

// The start screen's country drop-down: empty until the country loader fills it with the country
// list; the login reads the chosen name ("*País" while none is chosen).
class DropDown_paises : public Component {
public:
    static inline Ref<DropDown_paises> _instance;

    Ref<Dropdown> dropdown;
    int selecindex = 0;
    std::string selecpais = "*País";

    void start() override;
    void update() override {}
    void Populatelist();
    void Dropdown_IndexChanged(int index);

private:
    ShownOptions shown_;
};
