#pragma once
#include "platform/controls/InputField.h"
#include "platform/controls/Label.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

#include <string>
#include <string_view>

// The price of a tyre row: every frame its total from quantity, unit price and discount.
class Calcular_precio : public Component {
public:
    Ref<InputField> cantidad;  // "txt_cantidad"
    Ref<InputField> precio;    // "txt_vunitario"
    Ref<InputField> descuento; // "txt_descuento", a percentage
    Ref<Label> subtotal;       // "txt_vtotal"
    std::string datos;         // the row's cart item key

    // The unit price can be edited everywhere but in Ecuador.
    void start() override;
    void update() override;
    // The row's delete button: out of the totals, then out of the quotation and the cart.
    void borraritem();

    // The total text of a tyre row: "$0" for an empty or "0" quantity, otherwise the amount of
    // quantity x price less the discount. A "$" in the price and "," between digit groups are
    // skipped; a quantity that is not a number counts as empty, a price as 0, a discount as empty.
    static std::string total(std::string_view quantity, std::string_view price, std::string_view discount);
};
