#pragma once
#include <cstdint>
#include <optional>
#include <span>

// The size a JPEG or PNG picture's header gives, read without decoding any pixel: what tells
// picture bytes from an error page or a cut file before they are kept. Nothing for bytes whose
// header does not decode.
namespace ImageHeader {
struct Size {
    int width = 0;
    int height = 0;
};
std::optional<Size> read(std::span<const std::uint8_t> bytes);
} // namespace ImageHeader
