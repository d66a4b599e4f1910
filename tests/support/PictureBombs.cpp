/*
 * Builds PNG and JPEG files in memory that are small as stored but claim or unpack to far more. A
 * PNG is put together chunk by chunk around a deflated run of zeros, whose length the caller picks
 * freely or takes from the row calculation to match the header. The JPEG is a real 8 x 8 encoding
 * whose frame header is rewritten afterwards. The fixed samples live in function-local statics,
 * built on the first call and then shared by reference.
 */
#include "support/PictureBombs.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>
#include <string>
#include <zlib.h>

namespace PictureBombs {
namespace {
// PNG stores integers with the highest byte first: 8000 is written as 00 00 1f 40.
void bigEndian(Bytes& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// The length counts the data alone while the checksum covers type and data, so `start` is taken
// after the length is written. `type` must hold at least four characters.
void chunk(Bytes& out, const char* type, const Bytes& data) {
    bigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    bigEndian(
        out, static_cast<std::uint32_t>(crc32(0, out.data() + start, static_cast<uInt>(out.size() - start))));
}

// Feeds zlib one shared 64 KB block of zeros again and again, so even a gigabyte of input never
// exists in memory; only the compressed result grows.
Bytes deflatedZeros(std::uint64_t count) {
    z_stream stream{};
    deflateInit(&stream, Z_BEST_COMPRESSION);
    static const std::array<Bytef, 1 << 16> zeros{};
    std::array<Bytef, 1 << 16> buffer{};
    Bytes out;
    int flush = Z_NO_FLUSH;
    do {
        // New input is given only once the last piece is used up. The final piece switches to
        // Z_FINISH; a count of 0 does so at once and still gives a complete, empty stream.
        if (stream.avail_in == 0) {
            const std::uint64_t n = std::min<std::uint64_t>(count, zeros.size());
            stream.next_in = const_cast<Bytef*>(zeros.data());
            stream.avail_in = static_cast<uInt>(n);
            count -= n;
            if (count == 0) flush = Z_FINISH;
        }
        stream.next_out = buffer.data();
        stream.avail_out = static_cast<uInt>(buffer.size());
        // A completely filled buffer may mean that more output is waiting, so after Z_FINISH the
        // loop repeats until some room is left over.
        deflate(&stream, flush);
        out.insert(out.end(), buffer.data(), buffer.data() + (buffer.size() - stream.avail_out));
    } while (flush != Z_FINISH || stream.avail_out == 0);
    deflateEnd(&stream);
    return out;
}

// With 8-bit channels this is also the number of bytes per pixel. Grey and palette images both
// fall through to 1.
unsigned channels(int colourType) {
    return colourType == 2 ? 3 : colourType == 6 ? 4 : colourType == 4 ? 2 : 1;
}
} // namespace

std::uint64_t rowBytes(std::uint32_t width, std::uint32_t height, int colourType, bool interlaced) {
    // An empty pass has no rows and so no filter bytes either. For 16 x 16 in colour type 2 this
    // gives 16 * (1 + 48) = 784.
    const auto rows = [&](std::uint64_t w, std::uint64_t h) {
        return w == 0 || h == 0 ? 0 : h * (1 + w * channels(colourType));
    };
    if (!interlaced) return rows(width, height);
    // Each Adam7 pass is first column, first row, column step, row step. At width 5 the second
    // pass has (5 - 4 + 7) / 8 = 1 column; at width 4 the `width > x` test gives 0 and keeps the
    // unsigned subtraction from wrapping.
    constexpr std::array<std::array<unsigned, 4>, 7> passes{
        {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}};
    std::uint64_t total = 0;
    for (const auto& [x, y, dx, dy] : passes)
        total += rows(width > x ? (width - x + dx - 1) / dx : 0, height > y ? (height - y + dy - 1) / dy : 0);
    return total;
}

Bytes zerosPng(std::uint32_t width, std::uint32_t height, std::uint64_t dataBytes, int colourType,
               bool interlaced) {
    Bytes out{0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a};
    Bytes header;
    bigEndian(header, width);
    bigEndian(header, height);
    // Bit depth, colour type, compression method, filter method and interlace method, in the order
    // IHDR fixes.
    header.insert(header.end(), {8, static_cast<std::uint8_t>(colourType), 0, 0,
                                 static_cast<std::uint8_t>(interlaced ? 1 : 0)});
    chunk(out, "IHDR", header);
    chunk(out, "IDAT", deflatedZeros(dataBytes));
    chunk(out, "IEND", {});
    return out;
}

const Bytes& inflatesPastItsRows() {
    static const Bytes bytes = zerosPng(16, 16, std::uint64_t(1) << 30);
    return bytes;
}

const Bytes& eightThousandSquare() {
    // The data matches the header exactly here: 8000 * (1 + 24000) = 192,008,000 bytes before
    // deflating.
    static const Bytes bytes = zerosPng(8000, 8000, rowBytes(8000, 8000));
    return bytes;
}

Bytes progressiveJpegClaiming(unsigned width, unsigned height) {
    jpeg_compress_struct info;
    jpeg_error_mgr error;
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // Given a null buffer, libjpeg allocates one itself and enlarges it as needed, which is why it
    // is copied and released with free below.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = 8;
    info.image_height = 8;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    for (int c = 0; c < info.num_components; ++c) // every colour at full size: the most memory
        info.comp_info[c].h_samp_factor = info.comp_info[c].v_samp_factor = 1;
    // Builds the scan script from the component count, so it has to follow jpeg_set_defaults.
    jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    std::uint8_t row[8 * 3] = {};
    JSAMPROW rows[1] = {row};
    while (info.next_scanline < 8)
        jpeg_write_scanlines(&info, rows, 1);
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    Bytes bytes(buffer, buffer + size);
    std::free(buffer);
    for (size_t i = 0; i + 9 < bytes.size(); ++i)
        if (bytes[i] == 0xff && bytes[i + 1] == 0xc2) { // the progressive frame header
            // Marker, length and precision take the first five bytes, then come height and width,
            // two bytes each. 8000 becomes 1f 40; only the low 16 bits of a size are kept.
            bytes[i + 5] = std::uint8_t(height >> 8), bytes[i + 6] = std::uint8_t(height);
            bytes[i + 7] = std::uint8_t(width >> 8), bytes[i + 8] = std::uint8_t(width);
            break;
        }
    return bytes;
}

namespace {
// Fixes the size so that the function fits the argument-free pointer in `Named`.
const Bytes& progressiveEightThousand() {
    static const Bytes bytes = progressiveJpegClaiming(8000, 8000);
    return bytes;
}
} // namespace

const std::vector<Named>& all() {
    static const std::vector<Named> named{{"inflates-past-its-rows.png", inflatesPastItsRows},
                                          {"eight-thousand-square.png", eightThousandSquare},
                                          {"progressive-eight-thousand.jpg", progressiveEightThousand}};
    return named;
}
} // namespace PictureBombs
