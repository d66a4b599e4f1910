#pragma once
#include "platform/core/Json.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The text that names one quoted tyre size: eight values of one size record of the
// tyre-selector dataset joined by "_": product id, "width", "series", "ring", "ic_iv",
// "characteristic", "mesure" and "price", each the value's text form unchanged
// ("37_205_55_16_91V__205/55R16_118.40").
namespace CartItemKey {
// The values of the size record a key was matched to.
struct Match {
    std::string mesure, ic_iv, code, characteristic, price;
};

std::string build(std::string_view productId, JsonValue record);
// The key split at every "_" (empty positions kept).
std::vector<std::string> split(std::string_view key);
// The product id of a key (its first position).
std::string productId(std::string_view key);
// Whether the record's seven values equal positions 2 to 8 of the split key.
bool matches(JsonValue record, const std::vector<std::string>& positions);
// The last record of the key's product in the tyre-selector dataset that matches the key;
// nothing when none does (a catalogue update changed the size's price, the product is gone).
std::optional<Match> match(JsonValue tireSelector, std::string_view key);
// Whether a price stands for a size that is sold: not empty and not "N/A", blanks removed
// (" N/A " is "N/A").
bool isSold(std::string_view price);
} // namespace CartItemKey
