#include "platform/pictures/ImageDecoder.h"
#include "platform/core/Log.h"
#include "support/PictureBombs.h"
#include "support/ProcessMemory.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
using Bytes = std::vector<std::uint8_t>;
using PictureBombs::progressiveJpegClaiming;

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

// A side over 4096 is refused from the header, before any pixel is allocated; 4096 is taken.
TEST(ImageDecoder, TakesSidesUpTo4096) {
    struct Case {
        std::uint32_t width, height;
        bool taken;
    };
    for (const auto [width, height, taken] :
         {Case{4096, 2, true}, {2, 4096, true}, {4097, 2, false}, {2, 4097, false}}) {
        Log::Capture log;
        const Bytes png = PictureBombs::zerosPng(width, height, PictureBombs::rowBytes(width, height));
        const auto picture = ImageDecoder::decode(png);
        EXPECT_EQ(picture.has_value(), taken) << width << "x" << height;
        if (picture) {
            EXPECT_EQ(picture->width, int(width));
        }
        EXPECT_EQ(log.contains("PNG picture too large"), !taken) << width << "x" << height;
        EXPECT_EQ(ImageDecoder::decode(progressiveJpegClaiming(width, height), 4, 4).has_value(), taken);
    }
}

// Image data that inflates to exactly the header's rows decodes; one byte more is refused, for
// every channel layout and for an interlaced picture's seven passes.
TEST(ImageDecoder, APngWhoseDataRunsPastItsRowsIsRefused) {
    struct Case {
        std::uint32_t width, height;
        int colourType;
        bool interlaced;
    };
    for (const auto [width, height, colourType, interlaced] :
         {Case{16, 16, 2, false}, {5, 3, 4, false}, {13, 7, 6, true}, {1, 1, 0, true}, {9, 2, 2, true}}) {
        const std::uint64_t rows = PictureBombs::rowBytes(width, height, colourType, interlaced);
        const auto exact =
            ImageDecoder::decode(PictureBombs::zerosPng(width, height, rows, colourType, interlaced));
        ASSERT_TRUE(exact) << width << "x" << height << " type " << colourType;
        EXPECT_EQ(exact->width, int(width));
        Log::Capture log;
        EXPECT_FALSE(
            ImageDecoder::decode(PictureBombs::zerosPng(width, height, rows + 1, colourType, interlaced)))
            << width << "x" << height << " type " << colourType;
        EXPECT_TRUE(log.contains("PNG picture data runs past its " + std::to_string(height) + " rows"));
    }
}

// The picture bombs are refused, at their own size and scaled as the turntable asks, in a child
// whose address space may grow by 128 MB only: twice what a 4096 x 4096 picture takes, far less
// than any of them asks for. A picture that decodes, or an allocation that fails, fails the child.
TEST(ImageDecoder, PictureBombsAreRefusedUnderAMemoryLimit) {
    if (ProcessMemory::kSanitized)
        GTEST_SKIP() << "the address-space limit cannot hold a sanitizer's shadow memory";
    const auto& bombs = PictureBombs::all();
    for (const auto& bomb : bombs)
        bomb.bytes(); // made before the limit, which holds only the decoding
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const rlimit limit{ProcessMemory::addressSpace() + (128u << 20),
                           ProcessMemory::addressSpace() + (128u << 20)};
        setrlimit(RLIMIT_AS, &limit);
        int decoded = 0;
        for (const auto& bomb : bombs)
            decoded += int(ImageDecoder::decode(bomb.bytes()).has_value()) +
                       int(ImageDecoder::decode(bomb.bytes(), 500, 500).has_value());
        _exit(decoded);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the child died of signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "pictures decoded";
}

// The fuzzer's corpus holds the same bombs, so that every run starts from them.
TEST(ImageDecoder, TheFuzzCorpusHoldsThePictureBombs) {
    for (const auto& bomb : PictureBombs::all()) {
        std::ifstream file(std::string(RODAVIA_SOURCE_DIR) + "/fuzz/corpus/FuzzPicture/" + bomb.name,
                           std::ios::binary);
        const Bytes stored{std::istreambuf_iterator<char>(file), {}};
        ASSERT_FALSE(stored.empty()) << bomb.name;
        EXPECT_FALSE(ImageDecoder::decode(stored)) << bomb.name;
    }
}
} // namespace
