#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// Whether a content file's bytes are what its name says: a picture (".jpg", ".jpeg", ".png")
// whose header decodes to a size the app takes, a PDF that begins with "%PDF". Other names are
// taken as they come. An answer that fails is not kept (an error page served with a 200 for a
// picture), and a stored file that fails counts as missing, so the next download fetches it
// again. (The content chains also decode a picture whole before it counts as stored.)
namespace ContentCheck {
bool isPicture(std::string_view name);
bool fits(std::string_view name, std::span<const std::uint8_t> bytes);
// The storage folder holds the file at `path` and it fits its name.
bool stored(const std::string& path);
} // namespace ContentCheck
