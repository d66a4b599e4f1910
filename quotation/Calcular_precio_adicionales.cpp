/*
 * Keeps a service row's total label current, working it out again from the input texts each frame.
 */
#include "quotation/Calcular_precio_adicionales.h"

#include "platform/core/Numbers.h"
#include "quotation/AmountText.h"

void Calcular_precio_adicionales::update() {
    if (!cantidad || !precio || !subtotal) return;
    subtotal->text = total(cantidad->text(), precio->text(), descuento ? descuento->text() : std::string());
}

std::string Calcular_precio_adicionales::total(std::string_view quantity, std::string_view price,
                                               std::string_view discount) {
    // A quantity of "0" passes this test and ends as "$0.00". Price "10.005", quantity "3" and
    // discount "10" run as 10.01 x 3 = 30.03, less 3.003, shown as "$27.03".
    if (quantity == "$0" || quantity.empty() || price.empty()) return "$0";
    const auto unit = Numbers::parseDouble(price);
    const auto q = Numbers::parseFloat(quantity);
    if (!unit || !q) return "$0";
    // The price counts with the two decimals the amount text shows.
    const double cents = AmountText::parse(AmountText::formatPlain(*unit)).value_or(0);
    double line = cents * static_cast<double>(*q);
    if (!discount.empty()) {
        const float d = Numbers::parseFloat(discount).value_or(0);
        if (d != 0) line = line - line * static_cast<double>(d / 100.0f);
    }
    return AmountText::format(line);
}
