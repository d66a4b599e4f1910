#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

// One boolean, one text or one list of texts per file, in a small self-describing format:
//   magic "RDVS", format version 1, a type tag ('B', 'T' or 'L'), then the value:
//   'B' one byte 0 or 1; 'T' a 32-bit little-endian length and the bytes;
//   'L' a 32-bit count, then each text as for 'T'.
// Anything else (wrong magic or tag, a length past the end, trailing bytes) is a damaged file.
using SerializedValue = std::variant<bool, std::string, std::vector<std::string>>;

enum class ReadStatus { ok, missing, damaged };

template <typename T> struct SerializedRead {
    ReadStatus status = ReadStatus::missing;
    T value{};
    bool ok() const { return status == ReadStatus::ok; }
};

namespace Serializer {
std::vector<std::uint8_t> encode(const SerializedValue& value);
std::optional<SerializedValue> decode(std::span<const std::uint8_t> bytes);

// Writes the file whole through Files' temporary-file-and-rename.
[[nodiscard]] bool write(const std::string& path, const SerializedValue& value);

// A missing file is `missing`; unreadable bytes, or a value of another type than asked for,
// are `damaged` (with a log line). Never throws.
SerializedRead<SerializedValue> read(const std::string& path);
SerializedRead<bool> readBool(const std::string& path);
SerializedRead<std::string> readText(const std::string& path);
SerializedRead<std::vector<std::string>> readList(const std::string& path);
} // namespace Serializer
