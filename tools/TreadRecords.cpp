#include "tools/TreadRecords.h"

#include "platform/Log.h"
#include "platform/Numbers.h"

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
} // namespace

bool Record::found() const {
    return Numbers::parseFloat(depth_mm).has_value();
}

Record byCode(JsonValue databook, const std::string& code) {
    Record last;
    for (JsonValue product : databook)
        for (JsonValue record : product)
            if (record["code"].text() == code) {
                last = read(record);
                Log::info("product_depth: " + last.depth_mm);
            }
    return last;
}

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

std::string design(JsonValue products, const std::string& productId) {
    std::string found;
    for (JsonValue product : products)
        if (product["id"].text() == productId) found = textOf(product, "design");
    return found;
}

std::string withoutLeadingZero(const std::string& code) {
    return !code.empty() && code.front() == '0' ? code.substr(1) : code;
}
} // namespace TreadRecords
