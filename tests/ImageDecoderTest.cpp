#include "platform/ImageDecoder.h"
#include "platform/Log.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace {
using Bytes = std::vector<std::uint8_t>;

Texture picture(int width, int height) {
    Texture t{"sample", width, height, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            t.rgba.insert(t.rgba.end(),
                          {std::uint8_t(x * 40), std::uint8_t(y * 60), 200, std::uint8_t(255 - x)});
    return t;
}

Texture solid(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    Texture t{"solid", width, height, {}};
    for (int i = 0; i < width * height; ++i)
        t.rgba.insert(t.rgba.end(), {r, g, b, 255});
    return t;
}

// A small progressive JPEG whose frame header then claims width x height pixels.
Bytes progressiveJpegClaiming(unsigned width, unsigned height) {
    jpeg_compress_struct info;
    jpeg_error_mgr error;
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = 8;
    info.image_height = 8;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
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
            bytes[i + 5] = std::uint8_t(height >> 8), bytes[i + 6] = std::uint8_t(height);
            bytes[i + 7] = std::uint8_t(width >> 8), bytes[i + 8] = std::uint8_t(width);
            break;
        }
    return bytes;
}

int largestDifference(const Pixels& a, const Pixels& b) {
    int most = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        most = std::max(most, std::abs(int(a[i]) - int(b[i])));
    return most;
}

TEST(ImageDecoder, PngRoundTripKeepsEveryPixelAndAlpha) {
    const Texture original = picture(5, 3);
    const Bytes png = ImageDecoder::encodePng(original);
    ASSERT_FALSE(png.empty());
    EXPECT_EQ(ImageDecoder::detect(png), ImageDecoder::Format::png);
    const auto decoded = ImageDecoder::decode(png, "llanta");
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->name, "llanta");
    EXPECT_EQ(decoded->width, 5);
    EXPECT_EQ(decoded->height, 3);
    EXPECT_EQ(decoded->rgba, original.rgba);
}

TEST(ImageDecoder, JpegRoundTripIsCloseAndOpaque) {
    const Texture original = solid(16, 8, 200, 30, 90);
    const Bytes jpeg = ImageDecoder::encodeJpeg(original, 95);
    ASSERT_FALSE(jpeg.empty());
    EXPECT_EQ(ImageDecoder::detect(jpeg), ImageDecoder::Format::jpeg);
    const auto decoded = ImageDecoder::decode(jpeg);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 16);
    EXPECT_EQ(decoded->height, 8);
    EXPECT_LE(largestDifference(decoded->rgba, original.rgba), 4);
}

TEST(ImageDecoder, ScalesToTheAskedSize) {
    const Bytes jpeg = ImageDecoder::encodeJpeg(solid(64, 48, 10, 120, 240), 95);
    const Bytes png = ImageDecoder::encodePng(picture(4, 4));
    struct Case {
        const Bytes& bytes;
        int width, height;
    };
    for (const auto& [bytes, width, height] :
         {Case{jpeg, 16, 12}, {jpeg, 500, 500}, {jpeg, 7, 3}, {png, 2, 2}, {png, 9, 1}}) {
        const auto t = ImageDecoder::decode(bytes, width, height);
        ASSERT_TRUE(t);
        EXPECT_EQ(t->width, width);
        EXPECT_EQ(t->height, height);
        EXPECT_EQ(t->rgba.size(), size_t(width * height * 4));
    }
    // A solid picture stays solid; a ramp scaled down averages its neighbours.
    const auto small = ImageDecoder::decode(jpeg, 8, 6);
    ASSERT_TRUE(small);
    EXPECT_LE(largestDifference(small->rgba, solid(8, 6, 10, 120, 240).rgba), 4);
    Texture ramp{"ramp", 2, 1, {0, 0, 0, 255, 100, 100, 100, 255}};
    EXPECT_EQ(ImageDecoder::scaled(ramp, 1, 1).rgba, (Pixels{50, 50, 50, 255}));
    EXPECT_EQ(ImageDecoder::scaled(ramp, 4, 1).rgba[4], 25);
}

TEST(ImageDecoder, BadBytesGiveNoTexture) {
    const Bytes png = ImageDecoder::encodePng(picture(8, 8));
    const Bytes jpeg = ImageDecoder::encodeJpeg(picture(8, 8), 80);
    auto first = [](const Bytes& bytes, size_t n) { return Bytes(bytes.begin(), bytes.begin() + long(n)); };
    Bytes corrupt = png;
    for (size_t i = 16; i < corrupt.size(); ++i)
        corrupt[i] ^= 0x5a;
    struct Case {
        const char* what;
        Bytes bytes;
    };
    const Case cases[] = {
        {"empty", {}},
        {"text", {'<', 'h', 't', 'm', 'l', '>'}},
        {"png magic only", first(png, 8)},
        {"png header cut", first(png, 20)},
        {"png half", first(png, png.size() / 2)},
        {"png corrupted after the header", corrupt},
        {"jpeg magic only", first(jpeg, 3)},
        {"jpeg header cut", first(jpeg, 30)},
    };
    for (const auto& [what, bytes] : cases) {
        Log::Capture log;
        EXPECT_FALSE(ImageDecoder::decode(bytes)) << what;
        EXPECT_FALSE(ImageDecoder::decode(bytes, 10, 10)) << what;
        EXPECT_TRUE(log.contains("ERROR: ")) << what;
    }
    Log::Capture log;
    EXPECT_TRUE(ImageDecoder::encodePng(Texture{}).empty());
    EXPECT_TRUE(ImageDecoder::encodeJpeg(Texture{"bad", 2, 2, {1, 2, 3}}).empty());
    EXPECT_FALSE(ImageDecoder::decode(png, 0, 10));
}
// A header claiming more pixels than any picture may have is refused before anything is
// decoded, at its own size and when a reduced size is asked for (the reduction would bring
// 60,000 x 60,000 under the limit, but the file is still read whole to reduce it).
TEST(ImageDecoder, RefusesAPictureWhoseHeaderClaimsTooManyPixels) {
    const Bytes bomb = progressiveJpegClaiming(60000, 60000);
    ASSERT_LT(bomb.size(), 1000u);
    Log::Capture log;
    EXPECT_FALSE(ImageDecoder::decode(bomb));
    EXPECT_FALSE(ImageDecoder::decode(bomb, 100, 100));
    EXPECT_TRUE(log.contains("JPEG picture too large: 60000x60000")) << log.lines().front();
    // A progressive picture of a sensible size still decodes, reduced or not.
    const Bytes small = progressiveJpegClaiming(8, 8);
    EXPECT_TRUE(ImageDecoder::decode(small));
    EXPECT_TRUE(ImageDecoder::decode(small, 4, 4));
}
} // namespace
