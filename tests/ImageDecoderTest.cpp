#include "platform/ImageDecoder.h"
#include "platform/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>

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

int largestDifference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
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
    EXPECT_EQ(ImageDecoder::scaled(ramp, 1, 1).rgba, (std::vector<std::uint8_t>{50, 50, 50, 255}));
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
} // namespace
