#pragma once
#include <cstdint>
#include <span>

// The compressed image data of a PNG file against what its header promises: rows x row bytes
// (each row with its filter byte, each interlace pass on its own). The data is inflated into a
// small buffer and the count stops as soon as it passes that size, so a small file whose data
// inflates far past its rows costs no more than the picture itself would.
namespace PngImageData {
// False when the data inflates past the header's rows; true otherwise, also for bytes that are
// no PNG or whose data is damaged (the decoder tells those).
bool fitsRows(std::span<const std::uint8_t> bytes);
} // namespace PngImageData
