/*
 * Checks a candidate text by its length in characters and by its form as a typed decimal; an empty
 * string means it is accepted.
 */
#include "quotation/RowInputs.h"

#include "platform/core/Numbers.h"
#include "platform/core/Utf8.h"

namespace RowInputs {
namespace {
constexpr size_t kQuantityLength = 6;
constexpr size_t kPriceLength = 12;

// A plain unsigned decimal of at most `length` characters.
bool plainDecimal(std::string_view next, size_t length) {
    return utf8::length(next) <= length && Numbers::isTypedDecimal(next, ".");
}
} // namespace

std::string quantity(std::string_view next) {
    return plainDecimal(next, kQuantityLength) ? "" : kQuantity;
}

std::string tyrePrice(std::string_view next) {
    // Measured before the "$" is removed, so the sign counts: "$12,345.6789" is exactly 12
    // characters and fits.
    const bool fits = utf8::length(next) <= kPriceLength;
    if (next.starts_with('$')) next.remove_prefix(1);
    return fits && Numbers::isTypedDecimal(next, ".", /*groups=*/true) ? "" : kTyrePrice;
}

std::string servicePrice(std::string_view next) {
    return plainDecimal(next, kPriceLength) ? "" : kServicePrice;
}

std::string discount(std::string_view next) {
    // Tested first, so a minus sign gets the range warning and not the format one.
    if (next.find('-') != std::string_view::npos) return kDiscountRange;
    if (!Numbers::isTypedDecimal(next, ".")) return kDiscount;
    const auto value = Numbers::parseDouble(next);
    // 100 passes and 100.5 is refused; a text that yields no number raises no warning.
    return value && *value > 100 ? kDiscountRange : "";
}
} // namespace RowInputs
