#pragma once
#include "platform/core/Json.h"

#include <memory>
#include <string>

// The size records of the catalogue's databook that the warranty reads: a record's texts by
// article code, or by product and measure. The last match in document order wins; values not
// found stay empty.
namespace TreadRecords {
struct Record {
    std::string depth_mm, mesure, ic_iv, ring_protection, side, product_id, code;
    // A record whose depth is not a number gives no depth to compute with: it counts as no match.
    bool found() const;
    // The depth when it is usable, else the empty text.
    std::string usableDepth() const { return found() ? depth_mm : std::string(); }
};

// Every product's records in document order, matching "code".
Record byCode(JsonValue databook, const std::string& code);
// The same through the databook's index by code, once it is built (prepareIndex), so a search
// does not walk every record; until then, through the walk.
Record byCode(const JsonParse& databook, const std::string& code);
// Starts building the index by code of this databook on a worker, once per databook.
void prepareIndex(const JsonParse& databook);
// Whether the index of this databook is built (the next search takes it).
bool indexReady(const JsonParse& databook);
// The records of one product matching "mesure", and "code" too when `code` is given.
Record byMeasure(JsonValue databook, const std::string& productId, const std::string& mesure,
                 const std::string* code = nullptr);
// The "design" of the last product record whose "id" text equals `productId`.
std::string design(JsonValue products, const std::string& productId);
// The article number as the catalogue lists it: one leading "0" removed.
std::string withoutLeadingZero(const std::string& code);
} // namespace TreadRecords
