#pragma once
#include "catalogue/ShownOptions.h"
#include "platform/controls/Dropdown.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

#include <string>

// The warranty's product drop-down by brand: empty until a brand button fills it; a product
// refills the sizes and clears the warranty result.
class DropDown_producto_garantia : public Component {
public:
    static inline Ref<DropDown_producto_garantia> _instance;

    Ref<Dropdown> dropdown;
    int selecindex = 0;
    std::string selecproducto = "*NOMBRE DEL PRODUCTO";
    std::string selecproducto_id = "*NOMBRE DEL PRODUCTO";

    void start() override;
    void update() override {}
    void Populatelist(const std::string& selecmarca);
    void Dropdown_IndexChanged(int index);

private:
    ShownOptions shown_;
};
