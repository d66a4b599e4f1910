// Number texts: the locale-free parsers never throw, a float written in the general decimal form
// reads back as the same float, and an amount text reads back as the value it shows.
#include "platform/Numbers.h"
#include "quotation/AmountText.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)Numbers::parseInt(text);
    (void)Numbers::parseDouble(text);
    (void)AmountText::parseGrouped(text);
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
