#pragma once
#include "platform/pictures/Texture.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// JPEG and PNG pictures to and from RGBA textures. The format is told by the magic bytes, not
// by the file name. Bytes that are not a readable picture give no texture and a log line. A
// picture wider or taller than kLargestSide is refused from its header, before any pixel is
// allocated, and so is a PNG whose compressed data inflates past its rows, as soon as it does.
namespace ImageDecoder {
constexpr int kLargestSide = 4096;
// Whether a picture of that size is taken.
bool takes(long long width, long long height);

enum class Format { unknown, png, jpeg };
Format detect(std::span<const std::uint8_t> bytes);

// The picture at its own size; `name` becomes the texture's name.
std::optional<Texture> decode(std::span<const std::uint8_t> bytes, const std::string& name = "");
// The picture scaled (bilinear) to width x height, both at least 1.
std::optional<Texture> decode(std::span<const std::uint8_t> bytes, int width, int height,
                              const std::string& name = "");
// Bilinear scaling of a texture to width x height.
Texture scaled(const Texture& source, int width, int height);

// Encoded bytes; empty when the texture is empty or inconsistent. JPEG drops the alpha
// channel; quality runs from 1 to 100.
std::vector<std::uint8_t> encodePng(const Texture& texture);
std::vector<std::uint8_t> encodeJpeg(const Texture& texture, int quality = 90);
} // namespace ImageDecoder
