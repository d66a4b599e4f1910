#pragma once
#include <cstdint>
#include <ostream>
#include <vector>

// Picture files that pass for small ones and make a decoder work or allocate far past what the app
// takes: made here, so that the tests need no stored samples.
namespace PictureBombs {
using Bytes = std::vector<std::uint8_t>;

// A PNG with the given header (8-bit channels of `colourType`; Adam7 when `interlaced`) whose
// image data is `dataBytes` zeros, deflated.
Bytes zerosPng(std::uint32_t width, std::uint32_t height, std::uint64_t dataBytes, int colourType = 2,
               bool interlaced = false);
// What the rows of such a PNG hold once inflated (each row with its filter byte).
std::uint64_t rowBytes(std::uint32_t width, std::uint32_t height, int colourType = 2,
                       bool interlaced = false);

// A PNG whose header says 16 x 16 and whose data inflates to 1 GiB of zeros (about 1 MB).
const Bytes& inflatesPastItsRows();
// A PNG of 8000 x 8000 black pixels (about 190 KB).
const Bytes& eightThousandSquare();
// A progressive JPEG of 8 x 8 pixels whose frame header then says width x height.
Bytes progressiveJpegClaiming(unsigned width, unsigned height);
// The three above, the JPEG saying 8000 x 8000, with the names the fuzzer's corpus gives them. Each
// file is made on first use, not when the list is read: the tests take the list when they are
// registered, in every test process.
struct Named {
    const char* name;
    const Bytes& (*make)();
    const Bytes& bytes() const { return make(); }
};
const std::vector<Named>& all();
// Test names and messages show a file by its name.
inline void PrintTo(const Named& named, std::ostream* out) {
    *out << named.name;
}
} // namespace PictureBombs
