#pragma once
#include "platform/Component.h"
#include "platform/Dropdown.h"
#include "platform/Ref.h"

#include <string>
#include <vector>

// The start screen's country drop-down, filled by the country loader.
class DropDown_paises : public Component {
public:
    static inline Ref<DropDown_paises> _instance;

    Ref<Dropdown> dropdown;
    int selecindex = 0;
    std::string selecpais = "*País";

    void start() override;
    void Populatelist();
    void Dropdown_IndexChanged(int index);

private:
    std::vector<std::string> shown_;  // the list as this drop-down was last filled
};
