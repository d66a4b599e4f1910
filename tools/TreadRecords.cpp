/*
 * Looks up tread records in the databook, a tree of products each holding records, by code or by
 * product and measure. Searches by code can use an index that prepareIndex has built on a
 * background thread; until that build is taken over, byCode walks the whole tree and reaches the
 * same answer. Where several records match, the last in document order wins.
 */
#include "tools/TreadRecords.h"

#include "platform/core/Finished.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"

#include <future>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace TreadRecords {
namespace {
std::string textOf(JsonValue record, std::string_view key) {
    return std::string(record[key].text());
}

Record read(JsonValue record) {
    return {textOf(record, "depth_mm"), textOf(record, "mesure"),
            textOf(record, "ic_iv"),    textOf(record, "ring_protection"),
            textOf(record, "side"),     textOf(record, "product_id"),
            textOf(record, "code")};
}

// Every record of a databook by its code, in document order. The views point into the document;
// the index is used only while that document lives, and does not keep it.
struct CodeIndex {
    std::weak_ptr<const JsonDocument> document;
    std::unordered_map<std::string_view, std::vector<JsonValue>> records;
};

// The shared pointer taken by value keeps the document alive while the thread reads it; the
// finished index stores only a weak one.
std::shared_ptr<const CodeIndex> buildIndex(std::shared_ptr<const JsonDocument> document) {
    auto index = std::make_shared<CodeIndex>();
    for (JsonValue product : document->root())
        for (JsonValue record : product)
            index->records[record["code"].text()].push_back(record);
    index->document = document;
    return index;
}

// The index of the current databook, or the one being built (interface thread only).
std::shared_ptr<const CodeIndex> built;
std::future<std::shared_ptr<const CodeIndex>> building;
std::weak_ptr<const JsonDocument> buildingFor;

// Takes a finished build; the index when it is that of `document`.
const CodeIndex* indexOf(const std::shared_ptr<const JsonDocument>& document) {
    // get() empties the future, so a valid building means a build that has not been taken yet.
    if (finished(building)) built = building.get();
    // An expired document locks to null and cannot match, so the views of an index whose document
    // is gone are not followed.
    return built && document && built->document.lock() == document ? built.get() : nullptr;
}

Record lastOf(const std::vector<JsonValue>& records) {
    Record last;
    for (JsonValue record : records) {
        last = read(record);
        Log::info("product_depth: " + last.depth_mm);
    }
    return last;
}
} // namespace

void prepareIndex(const JsonParse& databook) {
    if (!databook.document || indexOf(databook.document)) return;
    if (building.valid() && buildingFor.lock() == databook.document) return;
    // The earlier build's result is dropped unread when building is assigned below.
    if (building.valid()) building.wait(); // an index of an earlier catalogue, all but done
    built.reset();
    buildingFor = databook.document;
    building = std::async(std::launch::async, buildIndex, databook.document);
}

// Asking can itself put a finished build into place, through indexOf.
bool indexReady(const JsonParse& databook) {
    return indexOf(databook.document) != nullptr;
}

Record byCode(const JsonParse& databook, const std::string& code) {
    const CodeIndex* index = indexOf(databook.document);
    if (!index) return byCode(databook.root(), code);
    const auto found = index->records.find(code);
    return found == index->records.end() ? Record() : lastOf(found->second);
}

// A matching record whose depth does not read as a number counts as not found, too.
bool Record::found() const {
    return Numbers::parseFloat(depth_mm).has_value();
}

Record byCode(JsonValue databook, const std::string& code) {
    std::vector<JsonValue> matches;
    for (JsonValue product : databook)
        for (JsonValue record : product)
            if (record["code"].text() == code) matches.push_back(record);
    return lastOf(matches);
}

// A null code accepts every record of that measure.
Record byMeasure(JsonValue databook, const std::string& productId, const std::string& mesure,
                 const std::string* code) {
    Record last;
    const JsonValue records = databook[productId];
    for (size_t i = 0; i < records.count(); ++i) {
        const JsonValue record = records[i];
        if (record["mesure"].text() != mesure || (code && record["code"].text() != *code)) continue;
        last = read(record);
        Log::info("product_mesure: " + mesure + "_" + std::to_string(i));
    }
    return last;
}

// Gives an empty text when no product has the id.
std::string design(JsonValue products, const std::string& productId) {
    std::string found;
    for (JsonValue product : products)
        if (product["id"].text() == productId) found = textOf(product, "design");
    return found;
}

// Removes a single zero: 00123 becomes 0123, and 0 becomes an empty text.
std::string withoutLeadingZero(const std::string& code) {
    return !code.empty() && code.front() == '0' ? code.substr(1) : code;
}
} // namespace TreadRecords
