#pragma once
#include "catalogue/ShownOptions.h"
#include "platform/controls/Dropdown.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

#include <string>

// The quotation's product drop-down for the chosen front size: its refill resets the product lists
// and runs the quotation size search, which appends the products of that size.
class DropDown_producto_tire : public Component {
public:
    static inline Ref<DropDown_producto_tire> _instance;

    Ref<Dropdown> dropdown;
    int selecindex = 0;
    std::string selecproducto = "*NOMBRE DEL PRODUCTO";
    std::string selecproducto_id = "*NOMBRE DEL PRODUCTO";
    std::string selecproducto_data;

    void start() override;
    void update() override {}
    void Populatelist();
    void Dropdown_IndexChanged(int index);

private:
    ShownOptions shown_;
};
