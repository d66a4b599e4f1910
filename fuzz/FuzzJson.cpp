// The JSON reader on any text: it parses or reports an error, and a parsed tree can be walked
// by position, by name and by text form without reading outside the document.
#include "platform/core/Json.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {
size_t walk(JsonValue value, int depth) {
    size_t seen = value.text().size() + value.key().size();
    if (depth > 64) return seen;
    (void)value.number();
    for (size_t i = 0; i < value.count(); ++i) {
        const JsonValue child = value.at(i);
        seen += walk(child, depth + 1);
        if (value.isObject()) seen += value.member(child.key()).exists() ? 1 : 0;
    }
    return seen;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const JsonParse parsed = JsonDocument::parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (parsed.ok()) walk(parsed.root(), 0);
    return 0;
}
