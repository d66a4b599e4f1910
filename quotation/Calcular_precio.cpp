/*
 * Keeps a tyre row's total up to date and removes the row on request. update writes the total into
 * the subtotal label each frame, overwriting other text there.
 */
#include "quotation/Calcular_precio.h"

#include "catalogue/LoadJSONS.h"
#include "quotation/AmountText.h"
#include "quotation/Calcular_total.h"
#include "quotation/FiltrosCotizador.h"

#include <array>
#include <string>

void Calcular_precio::start() {
    if (!precio || !LoadJSONS::_instance) return;
    const std::string& pais = LoadJSONS::_instance->pais;
    static constexpr std::array<const char*, 6> editable{"bolivia",  "peru",  "venezuela",
                                                         "colombia", "chile", "mexico"};
    // A country that is neither ecuador nor in the list leaves the field as it was.
    if (pais == "ecuador")
        precio->interactable = false;
    else
        for (const char* country : editable)
            if (pais == country) precio->interactable = true;
}

void Calcular_precio::update() {
    if (!cantidad || !precio || !subtotal) return;
    subtotal->text = total(cantidad->text(), precio->text(), descuento ? descuento->text() : std::string());
}

void Calcular_precio::borraritem() {
    const std::string key = datos; // this component goes with its row
    // The totals let go of the row and destroy it first; after that the copied key is used, not
    // the members.
    if (Calcular_total* totals = Calcular_total::_instance.get()) totals->removeradicional(&obj());
    if (FiltrosCotizador* quotation = FiltrosCotizador::_instance.get()) quotation->removeritemllanta(key);
}

std::string Calcular_precio::total(std::string_view quantity, std::string_view price,
                                   std::string_view discount) {
    // Quantity "1,200", price "$15.50" and discount "10" give 18600 less 1860, shown as
    // "$16,740.00". A quantity of "0.0" is not caught by the text test below and comes out as
    // "$0.00" instead of "$0".
    std::string bare;
    for (char c : price)
        if (c != '$') bare.push_back(c);
    if (quantity == "0" || quantity.empty()) return "$0";
    const auto q = AmountText::parseGrouped(quantity);
    if (!q) return "$0";
    const double p = AmountText::parseGrouped(bare).value_or(0);
    double line = *q * p;
    if (!discount.empty()) {
        const double d = AmountText::parseGrouped(discount).value_or(0);
        if (d != 0) line = *q * p - (*q * p) * (d / 100);
    }
    return AmountText::format(line);
}
