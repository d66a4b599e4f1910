/*
 * Builds the text key that stands for a tyre size in the cart and finds the catalogue record for a
 * key again. build and matches share kFields, so its order is part of the key format and a
 * reordering would stop saved keys from matching.
 */
#include "quotation/CartItemKey.h"

#include "catalogue/TextRecords.h"

namespace CartItemKey {
namespace {
constexpr const char* kFields[] = {"width", "series", "ring", "ic_iv", "characteristic", "mesure", "price"};
} // namespace

std::string build(std::string_view productId, JsonValue record) {
    std::string key(productId);
    for (const char* field : kFields) {
        key += '_';
        key += record[field].text();
    }
    return key;
}

std::vector<std::string> split(std::string_view key) {
    return splitRecord(key, '_');
}

std::string productId(std::string_view key) {
    return std::string(key.substr(0, key.find('_')));
}

bool matches(JsonValue record, const std::vector<std::string>& positions) {
    // The product id and seven fields make eight positions; a value that itself contains "_" gives
    // more and matches nothing.
    if (positions.size() != 8) return false;
    // Position 0 is the product id, hence i + 1. The price is compared too, so a key stops
    // matching once the record's price changes.
    for (size_t i = 0; i < std::size(kFields); ++i)
        if (record[kFields[i]].text() != positions[i + 1]) return false;
    return true;
}

std::optional<Match> match(JsonValue tireSelector, std::string_view key) {
    const auto positions = split(key);
    if (positions.size() != 8) return std::nullopt;
    std::optional<Match> found;
    for (JsonValue record : tireSelector[positions[0]]) {
        if (!matches(record, positions)) continue;
        found = Match{std::string(record["mesure"].text()), std::string(record["ic_iv"].text()),
                      std::string(record["code"].text()), std::string(record["characteristic"].text()),
                      std::string(record["price"].text())};
    }
    return found;
}

bool isSold(std::string_view price) {
    std::string bare;
    for (char c : price)
        if (c != ' ') bare.push_back(c);
    // An empty or blank price counts as not sold, as does "N / A".
    return !bare.empty() && bare != "N/A";
}
} // namespace CartItemKey
