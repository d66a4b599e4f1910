#include "platform/ImageHeader.h"

#include "platform/ImageDecoder.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <fcntl.h>
#include <jpeglib.h>
#include <png.h>
#include <unistd.h>
#include <vector>

namespace ImageHeader {
namespace {
// libjpeg's errors jump back to the setjmp of readJpeg; its messages are not printed.
struct JpegError {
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
    error.manager.error_exit = jpegFail;
    error.manager.output_message = jpegQuiet;
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&info);
        return std::nullopt;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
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

// Reads up to `count` bytes (fewer only at the end of the file); the number read.
std::size_t readUpTo(int file, std::uint8_t* into, std::size_t count) {
    std::size_t got = 0;
    while (got < count) {
        const ssize_t n = ::read(file, into + got, count - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    return got;
}

// Closes the file when the read is done, whichever way it ends.
struct OpenFile {
    int descriptor;
    ~OpenFile() {
        if (descriptor >= 0) ::close(descriptor);
    }
};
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
    const OpenFile file{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    if (file.descriptor < 0) return std::nullopt;
    std::array<std::uint8_t, kSmallHead> small;
    const std::size_t got = readUpTo(file.descriptor, small.data(), small.size());
    if (auto size = read({small.data(), got})) return size;
    if (got < small.size()) return std::nullopt; // the whole file was read
    std::vector<std::uint8_t> large(kLargeHead);
    std::copy_n(small.begin(), got, large.begin());
    const std::size_t more = readUpTo(file.descriptor, large.data() + got, large.size() - got);
    return read({large.data(), got + more});
}
} // namespace ImageHeader
