#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>

// The size a JPEG or PNG picture's header gives, read without decoding any pixel: what tells
// picture bytes from an error page or a cut file before they are kept. Nothing for bytes whose
// header does not decode.
namespace ImageHeader {
struct Size {
    int width = 0;
    int height = 0;
};
std::optional<Size> read(std::span<const std::uint8_t> bytes);
// The size in the header of the picture file at `path`. A small head of the file is read, and a
// larger one only when the header does not lie within it (a JPEG's size may sit after its
// metadata). Nothing for a file that cannot be read or whose header does not decode.
std::optional<Size> readFile(const std::string& path);
} // namespace ImageHeader
