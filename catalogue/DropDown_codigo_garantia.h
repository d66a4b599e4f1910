#pragma once
#include "catalogue/ShownOptions.h"
#include "platform/controls/Dropdown.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

#include <string>

// The warranty's code drop-down, filled by the warranty size; a code runs the warranty lookup.
class DropDown_codigo_garantia : public Component {
public:
    static inline Ref<DropDown_codigo_garantia> _instance;

    Ref<Dropdown> dropdown;
    int selecindex = 0;
    std::string seleccodigoauto = "*CÓDIGO";

    void start() override;
    void update() override {}
    void Populatelist();
    void Dropdown_IndexChanged(int index);

private:
    ShownOptions shown_;
};
