#pragma once
#include "catalogue/ShownOptions.h"
#include "platform/controls/Dropdown.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

#include <string>

// The technical sheet's segment drop-down; hands the chosen position (0: no segment filter) to
// the technical sheet.
class DropDown_segmento : public Component {
public:
    static inline Ref<DropDown_segmento> _instance;

    Ref<Dropdown> dropdown;
    int selecindex = 0;
    std::string selecsegmento;

    void start() override;
    void update() override {}
    void Populatelist();
    void Dropdown_IndexChanged(int index);

private:
    ShownOptions shown_;
};
