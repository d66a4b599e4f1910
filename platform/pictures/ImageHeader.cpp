/*
 * Finds the dimensions of encoded picture bytes by letting libjpeg or libpng parse the header
 * alone. The magic bytes decide which library runs, and a file is tried through a short head
 * before a longer one. A failure in either library ends as an empty result, so a caller gets two
 * sides above zero or nothing.
 */
#include "platform/pictures/ImageHeader.h"

#include "platform/core/Files.h"
#include "platform/pictures/ImageDecoder.h"

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>
#include <png.h>

namespace ImageHeader {
namespace {
// libjpeg's errors jump back to the setjmp of readJpeg; its messages are not printed.
struct JpegError {
    // Must stay the first member: jpegFail casts libjpeg's pointer to this manager back to the
    // whole JpegError.
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};
[[noreturn]] void jpegFail(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1);
}
void jpegQuiet(j_common_ptr) {}

std::optional<Size> readJpeg(std::span<const std::uint8_t> bytes) {
    jpeg_decompress_struct info;
    JpegError error;
    info.err = jpeg_std_error(&error.manager);
    // libjpeg expects error_exit not to return; its default handler would end the process.
    error.manager.error_exit = jpegFail;
    error.manager.output_message = jpegQuiet;
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&info);
        return std::nullopt;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    // With TRUE, a stream that ends before its first scan is an error and leaves through jpegFail,
    // so a head cut inside the metadata gives nothing.
    const bool read = jpeg_read_header(&info, TRUE) == JPEG_HEADER_OK;
    const Size size{static_cast<int>(info.image_width), static_cast<int>(info.image_height)};
    jpeg_destroy_decompress(&info);
    if (!read || size.width <= 0 || size.height <= 0) return std::nullopt;
    return size;
}

std::optional<Size> readPng(std::span<const std::uint8_t> bytes) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        png_image_free(&image);
        return std::nullopt;
    }
    const Size size{static_cast<int>(image.width), static_cast<int>(image.height)};
    png_image_free(&image);
    if (size.width <= 0 || size.height <= 0) return std::nullopt;
    return size;
}

} // namespace

std::optional<Size> read(std::span<const std::uint8_t> bytes) {
    switch (ImageDecoder::detect(bytes)) {
    case ImageDecoder::Format::jpeg:
        return readJpeg(bytes);
    case ImageDecoder::Format::png:
        return readPng(bytes);
    default:
        return std::nullopt;
    }
}

std::optional<Size> readFile(const std::string& path) {
    // Most headers lie in the first few kilobytes; a JPEG's metadata may push its size further.
    constexpr std::size_t kSmallHead = 4 * 1024;
    constexpr std::size_t kLargeHead = 64 * 1024;
    const auto head = Files::readHead(path, kSmallHead);
    if (!head) return std::nullopt;
    if (auto size = read(*head)) return size;
    if (head->size() < kSmallHead) return std::nullopt; // the whole file was read
    // Reads from the start of the file again, as the parsers need the signature. A JPEG with 20 KB
    // of metadata fails within 4096 bytes and gives its size here.
    const auto larger = Files::readHead(path, kLargeHead);
    return larger ? read(*larger) : std::nullopt;
}
} // namespace ImageHeader
