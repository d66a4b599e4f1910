/*
 * Holds the picked rim as text and position beside the options shown, reachable through the single
 * instance.
 */
#pragma once
#include "catalogue/ShownOptions.h"
#include "platform/controls/Dropdown.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

#include <string>

// The technical sheet's rim drop-down, filled by the series.
class DropDown_rin : public Component {
public:
    static inline Ref<DropDown_rin> _instance;

    Ref<Dropdown> dropdown;
    int selecindex = 0;
    // Equals the header text until a valid pick replaces it.
    std::string selecrin = "*RIN";

    void start() override;
    void update() override {}
    void Populatelist();
    void Dropdown_IndexChanged(int index);

private:
    ShownOptions shown_;
};
