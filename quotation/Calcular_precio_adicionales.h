#pragma once
#include "platform/controls/InputField.h"
#include "platform/controls/Label.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

#include <string>
#include <string_view>

// The price of a service row: every frame its total from quantity, unit price and discount.
class Calcular_precio_adicionales : public Component {
public:
    Ref<InputField> cantidad;  // "txt_cantidad"
    Ref<InputField> precio;    // "txt_vunitario"
    Ref<InputField> descuento; // "txt_descuento", a percentage
    Ref<Label> subtotal;       // "txt_vtotal"

    void update() override;

    // The total text of a service row: "$0" for an empty (or "$0") quantity or an empty price,
    // otherwise the price rounded to cents times the quantity, less the discount, the quantity
    // and the discount read in single precision. Text that is not a number counts as empty.
    static std::string total(std::string_view quantity, std::string_view price, std::string_view discount);
};
