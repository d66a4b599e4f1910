/*
 * Judges content by its name's extension and then by its bytes: only the header is read for a
 * picture and only the first four bytes for a PDF. The same test serves answers before they are
 * kept and files already on the device.
 */
#include "catalogue/ContentCheck.h"

#include "platform/core/Files.h"
#include "platform/pictures/ImageDecoder.h"
#include "platform/pictures/ImageHeader.h"

#include <algorithm>
#include <cctype>

namespace ContentCheck {
namespace {
bool endsWith(std::string_view name, std::string_view extension) {
    if (name.size() < extension.size()) return false;
    // Only the name's letters are lowered, so "A.JPG" matches ".jpg", but an extension passed in
    // capitals would match nothing.
    return std::equal(extension.begin(), extension.end(), name.end() - static_cast<long>(extension.size()),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(b)) == a; });
}
} // namespace

bool isPicture(std::string_view name) {
    return endsWith(name, ".jpg") || endsWith(name, ".jpeg") || endsWith(name, ".png");
}

bool fits(std::string_view name, std::span<const std::uint8_t> bytes) {
    if (isPicture(name)) {
        const auto size = ImageHeader::read(bytes);
        return size && ImageDecoder::takes(size->width, size->height);
    }
    if (endsWith(name, ".pdf")) {
        constexpr std::string_view kMagic = "%PDF";
        return bytes.size() >= kMagic.size() && std::equal(kMagic.begin(), kMagic.end(), bytes.begin());
    }
    return true;
}

bool stored(const std::string& path) {
    if (!Files::isFile(path)) return false;
    const auto bytes = Files::readBytes(path);
    // A file that exists but cannot be read counts as not stored.
    return bytes && fits(path, *bytes);
}
} // namespace ContentCheck
