#pragma once
#include "platform/core/Json.h"

#include <memory>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

// The records of the products dataset by product id, built in one walk of the dataset. Every
// record of an id is kept in document order, so each caller keeps its own rule: the first record,
// the last, or every one. Ids match by their text form, as the catalogue compares them ("7" and
// 7 alike, "07" apart); `firstWithNumber` matches by the number an id reads as. The records are
// views of the dataset's document and valid while it lives.
class ProductIndex {
public:
    ProductIndex() = default;
    explicit ProductIndex(const JsonValue& products);

    // The index of a parsed products tree; the index of the last tree asked for is kept until
    // another tree is asked for, so a listing walks the dataset once per loaded tree.
    static const ProductIndex& of(const JsonParse& products);
    // The index of the data store's products tree (an empty index without a store).
    static const ProductIndex& ofStore();

    // Every record of the id, in document order (none for an unknown id).
    std::span<const JsonValue> records(std::string_view id) const;
    JsonValue first(std::string_view id) const;
    JsonValue last(std::string_view id) const;
    // The first record whose id is this number: a JSON number's value, or a text that reads as it.
    JsonValue firstWithNumber(double id) const;

private:
    std::unordered_map<std::string_view, std::vector<JsonValue>> byId_;
    std::unordered_map<double, JsonValue> byNumber_;
};
