/*
 * Builds lookups from product id to product records and keeps the latest one for reuse. The
 * constructor walks the dataset once and fills a map by id text and a map by numeric value.
 * Callers normally come through of() or ofStore(), which rebuild the index only when the products
 * document has changed.
 */
#include "catalogue/ProductIndex.h"

#include "catalogue/LoadJSONS.h"
#include "platform/core/Numbers.h"

#include <cmath>
#include <optional>

namespace {
// An id as a number: a JSON number's value, or a text that reads as one.
std::optional<double> numberOf(const JsonValue& id) {
    if (id.isNumber()) return id.number();
    return Numbers::parseDouble(id.text());
}
} // namespace

ProductIndex::ProductIndex(const JsonValue& products) {
    for (JsonValue product : products) {
        const JsonValue id = product["id"];
        byId_[id.text()].push_back(product);
        // NaN is left out because it never equals itself, so such a key could not be found again.
        // try_emplace keeps the earliest record: if 7 and "7" both occur, firstWithNumber(7) gives
        // the one that comes first in the document.
        if (const auto number = numberOf(id); number && !std::isnan(*number))
            byNumber_.try_emplace(*number, product);
    }
}

const ProductIndex& ProductIndex::of(const JsonParse& products) {
    static const ProductIndex none;
    struct Kept {
        std::weak_ptr<const JsonDocument> document;
        ProductIndex index;
    };
    // There is a single slot, so asking for another tree overwrites the index behind references
    // returned earlier. Use the result before asking for a different tree.
    static Kept kept;
    if (products.document == nullptr) return none;
    // A weak reference: a tree that is gone is never taken for a new one at the same address.
    if (kept.document.lock() != products.document) kept = {products.document, ProductIndex(products.root())};
    return kept.index;
}

const ProductIndex& ProductIndex::ofStore() {
    static const JsonParse none;
    const LoadJSONS* store = LoadJSONS::_instance.get();
    return of(store ? store->itemDataProducts : none);
}

// The span points into the index's own vector, so it must not be held beyond the index. An unknown
// id gives an empty span, which first() and last() turn into a default JsonValue.
std::span<const JsonValue> ProductIndex::records(std::string_view id) const {
    const auto found = byId_.find(id);
    if (found == byId_.end()) return {};
    return found->second;
}

JsonValue ProductIndex::first(std::string_view id) const {
    const auto found = records(id);
    return found.empty() ? JsonValue() : found.front();
}

JsonValue ProductIndex::last(std::string_view id) const {
    const auto found = records(id);
    return found.empty() ? JsonValue() : found.back();
}

JsonValue ProductIndex::firstWithNumber(double id) const {
    const auto found = byNumber_.find(id);
    return found == byNumber_.end() ? JsonValue() : found->second;
}
