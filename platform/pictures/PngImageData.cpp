#include "platform/pictures/PngImageData.h"

#include <array>
#include <optional>
#include <zlib.h>

namespace PngImageData {
namespace {
std::uint32_t bigEndian(std::span<const std::uint8_t> bytes, std::size_t at) {
    return std::uint32_t(bytes[at]) << 24 | std::uint32_t(bytes[at + 1]) << 16 |
           std::uint32_t(bytes[at + 2]) << 8 | std::uint32_t(bytes[at + 3]);
}

struct Header {
    std::uint64_t width = 0, height = 0;
    unsigned bitsPerPixel = 0;
    bool interlaced = false;
};

std::optional<Header> header(std::span<const std::uint8_t> bytes) {
    // The signature, then IHDR: length, type, width, height, depth, colour type, ..., interlace.
    if (bytes.size() < 33 || bytes[12] != 'I' || bytes[13] != 'H' || bytes[14] != 'D' || bytes[15] != 'R')
        return std::nullopt;
    unsigned channels = 0;
    switch (bytes[25]) {
    case 0:
    case 3:
        channels = 1;
        break;
    case 4:
        channels = 2;
        break;
    case 2:
        channels = 3;
        break;
    case 6:
        channels = 4;
        break;
    default:
        return std::nullopt;
    }
    return Header{bigEndian(bytes, 16), bigEndian(bytes, 20), channels * bytes[24], bytes[28] == 1};
}

std::uint64_t rowsBytes(const Header& h, std::uint64_t width, std::uint64_t height) {
    if (width == 0 || height == 0) return 0;
    return height * (1 + (width * h.bitsPerPixel + 7) / 8);
}

// What the rows of the picture hold once inflated; the seven passes of an interlaced one.
std::uint64_t expectedBytes(const Header& h) {
    if (!h.interlaced) return rowsBytes(h, h.width, h.height);
    struct Pass {
        unsigned x, y, dx, dy;
    };
    constexpr Pass passes[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                               {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    std::uint64_t total = 0;
    for (const Pass& p : passes) {
        const std::uint64_t w = h.width > p.x ? (h.width - p.x + p.dx - 1) / p.dx : 0;
        const std::uint64_t ht = h.height > p.y ? (h.height - p.y + p.dy - 1) / p.dy : 0;
        total += rowsBytes(h, w, ht);
    }
    return total;
}

// Inflates the IDAT chunks in file order until the stream ends, the data passes `limit`, or the
// chunks run out.
class Inflater {
public:
    Inflater() { ok_ = inflateInit(&stream_) == Z_OK; }
    ~Inflater() {
        if (ok_) inflateEnd(&stream_);
    }
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;

    // False once the data inflated so far passes `limit`.
    bool feed(std::span<const std::uint8_t> data, std::uint64_t limit) {
        if (!ok_ || ended_) return true;
        stream_.next_in = const_cast<Bytef*>(data.data()); // zlib reads through a non-const pointer
        stream_.avail_in = static_cast<uInt>(data.size());
        while (stream_.avail_in > 0) {
            stream_.next_out = buffer_.data();
            stream_.avail_out = static_cast<uInt>(buffer_.size());
            const int result = inflate(&stream_, Z_NO_FLUSH);
            inflated_ += buffer_.size() - stream_.avail_out;
            if (inflated_ > limit) return false;
            if (result != Z_OK) {
                ended_ = true; // the stream's end, or damage that the decoder reports
                return true;
            }
        }
        return true;
    }
    bool ended() const { return ended_ || !ok_; }

private:
    z_stream stream_{};
    std::array<Bytef, 64 * 1024> buffer_{};
    std::uint64_t inflated_ = 0;
    bool ok_ = false, ended_ = false;
};
} // namespace

bool fitsRows(std::span<const std::uint8_t> bytes) {
    const auto h = header(bytes);
    if (!h) return true;
    const std::uint64_t limit = expectedBytes(*h);
    Inflater inflater;
    for (std::size_t at = 8; at + 12 <= bytes.size() && !inflater.ended();) {
        const std::uint64_t length = bigEndian(bytes, at);
        if (length > bytes.size() - at - 12) break; // a cut chunk: the decoder tells
        const auto type = bytes.subspan(at + 4, 4);
        const auto data = bytes.subspan(at + 8, static_cast<std::size_t>(length));
        if (type[0] == 'I' && type[1] == 'D' && type[2] == 'A' && type[3] == 'T' &&
            !inflater.feed(data, limit))
            return false;
        if (type[0] == 'I' && type[1] == 'E' && type[2] == 'N' && type[3] == 'D') break;
        at += 12 + static_cast<std::size_t>(length);
    }
    return true;
}
} // namespace PngImageData
