/*
 * Turns PNG and JPEG bytes into RGBA textures of four bytes a pixel, turns textures back into
 * either format, and resizes them. decode picks the format from the leading bytes, and both
 * decoders check the header's size before they allocate the pixels. For a wanted size, libjpeg
 * first shrinks by a coarse step and scaled then makes the size exact. Failed decodes and encodes
 * are logged and return an empty optional or an empty byte list. libjpeg reports errors by a long
 * jump, so each function driving it sets its own landing point first.
 */
#include "platform/pictures/ImageDecoder.h"

#include "platform/core/Log.h"
#include "platform/pictures/PngImageData.h"

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <jpeglib.h>
#include <png.h>

namespace ImageDecoder {
namespace {
// What libjpeg may allocate for one picture (a progressive file keeps its coefficients whole).
constexpr long maxJpegMemory = 512L * 1024 * 1024;

// The size check comes first because a negative side would turn into a huge size_t. The casts keep
// the product out of int arithmetic.
bool consistent(const Texture& t) {
    return takes(t.width, t.height) && t.rgba.size() == size_t(t.width) * size_t(t.height) * 4;
}

// ---- PNG, through libpng's simplified interface (it keeps its error jumps to itself).

bool decodePng(std::span<const std::uint8_t> bytes, Texture& out) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        Log::error(std::string("unreadable PNG picture: ") + image.message);
        return false;
    }
    // Makes libpng expand palette, grey and 16-bit pictures to four 8-bit channels; PNG_IMAGE_SIZE
    // depends on it. From here on, an early return has to free the image, which a failed begin has
    // already done itself.
    image.format = PNG_FORMAT_RGBA;
    if (!takes(image.width, image.height)) {
        Log::error("PNG picture too large: " + std::to_string(image.width) + "x" +
                   std::to_string(image.height));
        png_image_free(&image);
        return false;
    }
    // libpng inflates data past the last row to its very end before it tells of it.
    if (!PngImageData::fitsRows(bytes)) {
        Log::error("PNG picture data runs past its " + std::to_string(image.height) + " rows");
        png_image_free(&image);
        return false;
    }
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr)) {
        Log::error(std::string("unreadable PNG picture: ") + image.message);
        png_image_free(&image);
        return false;
    }
    return true;
}

// ---- JPEG, through libjpeg's classic interface. Its errors jump back to the setjmp below;
// everything that outlives a jump belongs to the caller's frame (the output texture) or to
// libjpeg (freed by jpeg_destroy).

struct JpegError {
    // Must stay the first member: libjpeg knows only this part, and jpegFail casts its address
    // back to the whole JpegError.
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

// libjpeg requires that this handler never returns, and its default one ends the process. The
// message stays in the error manager, where jpegText formats it after the jump.
[[noreturn]] void jpegFail(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1);
}

void jpegMessage(j_common_ptr info) {
    char text[JMSG_LENGTH_MAX];
    info->err->format_message(info, text);
    Log::info(std::string("JPEG: ") + text);
}

std::string jpegText(j_common_ptr info) {
    char text[JMSG_LENGTH_MAX];
    info->err->format_message(info, text);
    return text;
}

// The largest libjpeg reduction (1/2, 1/4, 1/8) that keeps the picture at least as large as
// the wanted size, so scaling large pictures down does not decode every pixel.
unsigned reduction(const jpeg_decompress_struct& info, int wantWidth, int wantHeight) {
    // For 4000x3000 wanted at 900x700, 1/2 gives 2000x1500 and 1/4 gives 1000x750, but 1/8 would
    // give 500x375, so the answer is 4. A wanted size of 0 means full size.
    unsigned denominator = 1;
    if (wantWidth <= 0 || wantHeight <= 0) return denominator;
    while (denominator < 8 && info.image_width / (denominator * 2) >= unsigned(wantWidth) &&
           info.image_height / (denominator * 2) >= unsigned(wantHeight))
        denominator *= 2;
    return denominator;
}

bool decodeJpeg(std::span<const std::uint8_t> bytes, Texture& out, int wantWidth, int wantHeight) {
    jpeg_decompress_struct info;
    JpegError error;
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = jpegFail;
    error.manager.output_message = jpegMessage;
    // Returns 0 when set and 1 when jpegFail jumps here. It has to come before
    // jpeg_create_decompress, which can fail already. The jump runs no destructors, so no local
    // object that needs one may be alive across a libjpeg call.
    if (setjmp(error.jump)) {
        Log::error("unreadable JPEG picture: " + jpegText(reinterpret_cast<j_common_ptr>(&info)));
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    // libjpeg reads straight from these bytes without copying them, so they must stay in place
    // until the last row.
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    // The header's own size counts, before any decompression: a reduced decode of a progressive
    // file still reads and keeps the whole file's coefficients.
    if (!takes(info.image_width, info.image_height)) {
        Log::error("JPEG picture too large: " + std::to_string(info.image_width) + "x" +
                   std::to_string(info.image_height));
        jpeg_destroy_decompress(&info);
        return false;
    }
    // Set after jpeg_create_decompress, which fills in a default limit, and before
    // jpeg_start_decompress, which allocates the large buffers.
    info.mem->max_memory_to_use = maxJpegMemory;
    // libjpeg has no conversion from these colour spaces to RGB; without this check the start
    // below would fail with a less clear message.
    if (info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK) {
        Log::error("unsupported JPEG picture: CMYK colours");
        jpeg_destroy_decompress(&info);
        return false;
    }
    // Output settings belong between reading the header, which resets them, and the start, which
    // computes output_width and output_height from them. The alpha byte comes out as 255.
    info.out_color_space = JCS_EXT_RGBA;
    info.scale_num = 1;
    info.scale_denom = reduction(info, wantWidth, wantHeight);
    jpeg_start_decompress(&info);
    if (!takes(info.output_width, info.output_height)) {
        Log::error("JPEG picture too large");
        jpeg_destroy_decompress(&info);
        return false;
    }
    out.width = static_cast<int>(info.output_width);
    out.height = static_cast<int>(info.output_height);
    out.rgba.resize(size_t(out.width) * size_t(out.height) * 4); // every row is written below
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = out.rgba.data() + size_t(info.output_scanline) * size_t(out.width) * 4;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

// The wanted size is only a hint: PNG ignores it, and a JPEG may still come out larger. Callers
// that need an exact size scale the result.
std::optional<Texture> decodeAny(std::span<const std::uint8_t> bytes, const std::string& name, int wantWidth,
                                 int wantHeight) {
    Texture texture;
    texture.name = name;
    bool decoded = false;
    switch (detect(bytes)) {
    case Format::png:
        decoded = decodePng(bytes, texture);
        break;
    case Format::jpeg:
        decoded = decodeJpeg(bytes, texture, wantWidth, wantHeight);
        break;
    case Format::unknown:
        Log::error("not a JPEG or PNG picture" + (name.empty() ? std::string() : ": " + name));
        return std::nullopt;
    }
    if (!decoded) return std::nullopt;
    return texture;
}

// Source coordinate and weight of the bilinear sample for destination index i.
struct Sample {
    int low, high;
    float weight;
};

// Pixel centres are lined up: from 4 to 2, index 0 falls at 0.5, halfway between pixels 0 and 1.
// From 2 to 4, index 3 falls at 1.25 and is clamped to 1, so low and high are both the last pixel.
std::vector<Sample> samples(int from, int to) {
    std::vector<Sample> out(static_cast<size_t>(to));
    const float step = float(from) / float(to);
    for (int i = 0; i < to; ++i) {
        const float at = std::clamp((float(i) + 0.5f) * step - 0.5f, 0.0f, float(from - 1));
        const int low = static_cast<int>(at);
        out[size_t(i)] = {low, std::min(low + 1, from - 1), at - float(low)};
    }
    return out;
}
} // namespace

// long long holds the libraries' unsigned 32-bit sizes without turning large ones negative.
bool takes(long long width, long long height) {
    return width > 0 && height > 0 && width <= kLargestSide && height <= kLargestSide;
}

Format detect(std::span<const std::uint8_t> bytes) {
    static constexpr std::uint8_t pngMagic[8] = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a};
    if (bytes.size() >= 8 && std::equal(pngMagic, pngMagic + 8, bytes.begin())) return Format::png;
    if (bytes.size() >= 3 && bytes[0] == 0xff && bytes[1] == 0xd8 && bytes[2] == 0xff) return Format::jpeg;
    return Format::unknown;
}

std::optional<Texture> decode(std::span<const std::uint8_t> bytes, const std::string& name) {
    return decodeAny(bytes, name, 0, 0);
}

std::optional<Texture> decode(std::span<const std::uint8_t> bytes, int width, int height,
                              const std::string& name) {
    if (!takes(width, height)) {
        Log::error("picture size refused: " + std::to_string(width) + "x" + std::to_string(height));
        return std::nullopt;
    }
    auto texture = decodeAny(bytes, name, width, height);
    if (!texture) return std::nullopt;
    // Each side is scaled on its own, so the picture's proportions are not kept.
    if (texture->width != width || texture->height != height) *texture = scaled(*texture, width, height);
    return texture;
}

Texture scaled(const Texture& source, int width, int height) {
    Texture out;
    out.name = source.name;
    // A refused request is not logged here; the result carries only the name.
    if (!consistent(source) || !takes(width, height)) return out;
    out.width = width;
    out.height = height;
    out.rgba.resize(size_t(width) * size_t(height) * 4);
    const auto xs = samples(source.width, width);
    const auto ys = samples(source.height, height);
    const auto pixel = [&](int x, int y, int c) {
        return float(source.rgba[(size_t(y) * size_t(source.width) + size_t(x)) * 4 + size_t(c)]);
    };
    std::uint8_t* to = out.rgba.data();
    for (const Sample& y : ys) {
        for (const Sample& x : xs) {
            for (int c = 0; c < 4; ++c) {
                // Mixes along x in two source rows, then along y: a top of 100 and a bottom of 200
                // with y weight 0.25 give 125. Weights lie between 0 and 1, so the result stays
                // within a byte.
                const float top =
                    pixel(x.low, y.low, c) * (1 - x.weight) + pixel(x.high, y.low, c) * x.weight;
                const float bottom =
                    pixel(x.low, y.high, c) * (1 - x.weight) + pixel(x.high, y.high, c) * x.weight;
                *to++ = static_cast<std::uint8_t>(std::lround(top * (1 - y.weight) + bottom * y.weight));
            }
        }
    }
    return out;
}

std::vector<std::uint8_t> encodePng(const Texture& texture) {
    if (!consistent(texture)) {
        Log::error("cannot encode an empty or inconsistent picture as PNG");
        return {};
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(texture.width);
    image.height = static_cast<png_uint_32>(texture.height);
    image.format = PNG_FORMAT_RGBA;
    // The first call, without a buffer, only finds out the size; the second writes the bytes and
    // sets size to the number written.
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, texture.rgba.data(), 0, nullptr)) {
        Log::error(std::string("cannot encode PNG picture: ") + image.message);
        return {};
    }
    std::vector<std::uint8_t> bytes(size);
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, texture.rgba.data(), 0, nullptr)) {
        Log::error(std::string("cannot encode PNG picture: ") + image.message);
        return {};
    }
    bytes.resize(size);
    return bytes;
}

namespace {
// jpeg_mem_dest keeps the addresses of buffer and size and writes the results through them, so
// both belong to the caller and outlive this call.
bool compressJpeg(const Texture& texture, int quality, unsigned char*& buffer, unsigned long& size) {
    jpeg_compress_struct info;
    JpegError error;
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = jpegFail;
    error.manager.output_message = jpegMessage;
    if (setjmp(error.jump)) {
        Log::error("cannot encode JPEG picture: " + jpegText(reinterpret_cast<j_common_ptr>(&info)));
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(texture.width);
    info.image_height = static_cast<JDIMENSION>(texture.height);
    // The input format must be set before jpeg_set_defaults, which derives the file's colour space
    // from it. JPEG has no transparency, so alpha is dropped.
    info.input_components = 4;
    info.in_color_space = JCS_EXT_RGBA;
    jpeg_set_defaults(&info);
    // Comes after the defaults, which set a quality of their own. A quality of 0 becomes 1, and
    // 250 becomes 100.
    jpeg_set_quality(&info, std::clamp(quality, 1, 100), TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // libjpeg takes rows as non-const pointers but only reads them.
        JSAMPROW row = const_cast<JSAMPROW>(texture.rgba.data() +
                                            size_t(info.next_scanline) * size_t(texture.width) * 4);
        jpeg_write_scanlines(&info, &row, 1);
    }
    // Flushes the last bytes and stores the final size; libjpeg raises an error if rows are still
    // missing.
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}
} // namespace

std::vector<std::uint8_t> encodeJpeg(const Texture& texture, int quality) {
    if (!consistent(texture)) {
        Log::error("cannot encode an empty or inconsistent picture as JPEG");
        return {};
    }
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    std::vector<std::uint8_t> bytes;
    if (compressJpeg(texture, quality, buffer, size)) bytes.assign(buffer, buffer + size);
    std::free(buffer);
    return bytes;
}
} // namespace ImageDecoder
