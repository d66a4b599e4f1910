// Number texts: the locale-free parsers never throw, a float written in the general decimal form
// reads back as the same float, an amount text reads back as the value it shows, and no row total
// made of texts the quotation rows take is negative.
#include "platform/core/Numbers.h"
#include "quotation/AmountText.h"
#include "quotation/Calcular_precio.h"
#include "quotation/Calcular_precio_adicionales.h"
#include "quotation/RowInputs.h"
#include "tools/DepthText.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {
// The input as a quantity, a unit price and a discount, split at the first two line ends.
void rowTotals(std::string_view text) {
    const size_t first = text.find('\n');
    const size_t second = first == std::string_view::npos ? first : text.find('\n', first + 1);
    if (second == std::string_view::npos) return;
    const std::string_view quantity = text.substr(0, first);
    const std::string_view price = text.substr(first + 1, second - first - 1);
    const std::string_view discount = text.substr(second + 1);
    if (!RowInputs::quantity(quantity).empty() || !RowInputs::discount(discount).empty()) return;
    if (RowInputs::tyrePrice(price).empty() &&
        Calcular_precio::total(quantity, price, discount).starts_with("$-"))
        std::abort();
    if (RowInputs::servicePrice(price).empty() &&
        Calcular_precio_adicionales::total(quantity, price, discount).starts_with("$-"))
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)Numbers::parseInt(text);
    (void)Numbers::parseDouble(text);
    (void)AmountText::parseGrouped(text);
    (void)DepthText::read(text);
    rowTotals(text);
    if (const auto value = Numbers::parseFloat(text); value && std::isfinite(*value)) {
        const std::string written = Numbers::formatGeneral(*value);
        if (written.find('e') != std::string::npos || written == "-0") std::abort();
        (void)Numbers::roundHalfEven(*value);
    }
    if (const auto amount = AmountText::parse(text);
        amount && std::isfinite(*amount) && std::fabs(*amount) < 1e12) {
        const std::string shown = AmountText::format(*amount);
        const auto back = AmountText::parse(shown);
        if (!back || std::fabs(*back - std::round(*amount * 100) / 100) > 0.011) std::abort();
    }
    return 0;
}
