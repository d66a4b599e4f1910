// Names from the file manifest and the catalogue on their way to paths and addresses: a manifest
// text whose item names go through the folder confinement, the download address and the content
// check; a name that is accepted stays inside its folder.
#include "catalogue/ContentAddress.h"
#include "catalogue/ContentCheck.h"
#include "platform/core/Files.h"
#include "platform/core/Json.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {
// Whether every part of an accepted name can be the name of a folder entry.
bool writableParts(std::string_view name) {
    size_t start = 0;
    while (start <= name.size()) {
        const size_t end = std::min(name.find('/', start), name.size());
        const std::string_view part = name.substr(start, end - start);
        if (part == "." || part == ".." || part.size() > 255) return false;
        start = end + 1;
    }
    return true;
}

void checkName(std::string_view name) {
    const std::string folder = "/storage";
    if (const auto path = Files::confined(folder, name)) {
        if (!path->starts_with(folder + "/") || !writableParts(name)) std::abort();
        const std::string address = contentAddressPath(std::string(name));
        if (address.find_first_of(" \r\n?#") != std::string::npos) std::abort();
    }
    (void)Files::isLeftover(name);
    (void)ContentCheck::fits(name, {reinterpret_cast<const std::uint8_t*>(name.data()), name.size()});
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    checkName(text);
    const JsonParse manifest = JsonDocument::parse(text);
    if (!manifest.ok()) return 0;
    for (const char* list : {"files", "images", "folders", "ico_general", "technologies"}) {
        const JsonValue items = manifest.root()[list];
        for (size_t i = 0; i < items.count(); ++i)
            checkName(items[i]["name"].text());
    }
    return 0;
}
