#include "platform/pictures/PictureCache.h"
#include "platform/pictures/ImageDecoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {
namespace fs = std::filesystem;

// A picture whose every pixel tells its place, so that a cut or a mix-up shows.
Texture gradient(int width, int height, std::uint8_t blue) {
    Texture t{"", width, height, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            t.rgba.insert(t.rgba.end(), {std::uint8_t(x * 7), std::uint8_t(y * 5), blue, 255});
    return t;
}

class PictureCacheTest : public ::testing::Test {
protected:
    fs::path folder = fs::temp_directory_path() / ("rodavia-pictures-" + std::to_string(::getpid()));

    void SetUp() override {
        fs::create_directories(folder);
        PictureCache::reset();
        PictureCache::setSettled(true);
    }
    void TearDown() override {
        PictureCache::reset();
        PictureCache::setMemoryCap(64u * 1024 * 1024);
        PictureCache::setSettled(true);
        fs::remove_all(folder);
    }
    std::string write(const std::string& name, const Texture& texture) {
        const auto bytes = ImageDecoder::encodePng(texture);
        const fs::path path = folder / name;
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path.string();
    }
};

TEST_F(PictureCacheTest, APictureIsSizedAtOnceAndShowsItsPixelsFromTheFrameTheyArrive) {
    const Texture source = gradient(12, 10, 9);
    const std::string path = write("llanta.png", source);
    const Sprite picture = PictureCache::request(path, "llanta");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->name, "llanta");
    EXPECT_EQ(picture->width, 12);
    EXPECT_EQ(picture->height, 10);
    EXPECT_FALSE(PictureCache::ready(*picture));
    // An area asked for before the pixels are there fills in the same hand-over.
    const Sprite area = PictureCache::lowerLeftArea(picture, 5, 4);
    ASSERT_TRUE(area);
    EXPECT_EQ(area->width, 5);
    EXPECT_EQ(area->height, 4);
    EXPECT_FALSE(PictureCache::ready(*area));

    PictureCache::deliver();
    ASSERT_TRUE(PictureCache::ready(*picture));
    EXPECT_EQ(picture->rgba, source.rgba);
    ASSERT_TRUE(PictureCache::ready(*area));
    // Rows are top first: the area's first row is the picture's sixth (of ten).
    EXPECT_EQ(area->rgba[0 * 4 + 1], 6 * 5);
    EXPECT_EQ(area->rgba[(3 * 5 + 4) * 4 + 0], 4 * 7);
    EXPECT_EQ(area->rgba[(3 * 5 + 4) * 4 + 1], 9 * 5);
    // A ready picture's area is cut at once; one that covers it is the picture itself.
    const Sprite cut = PictureCache::lowerLeftArea(picture, 2, 2);
    EXPECT_TRUE(PictureCache::ready(*cut));
    EXPECT_EQ(PictureCache::lowerLeftArea(picture, 380, 466), picture);
}

// A picture asked for at a given size (the size product pictures are made at) is sized so until
// its file is read; the file's size replaces it in the hand-over that brings the pixels. A card
// cut from it first reads the size, so a cut that covers the picture shares it, never a copy.
TEST_F(PictureCacheTest, APictureAskedForAtAGivenSizeTakesTheFilesSizeWhenItArrives) {
    const Texture source = gradient(12, 10, 9);
    const Sprite picture = PictureCache::request(write("llanta.png", source), "llanta", 380, 466);
    const Sprite other = PictureCache::request(write("otra.png", source), "otra", 380, 466);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->name, "llanta");
    EXPECT_EQ(picture->width, 380);
    EXPECT_EQ(picture->height, 466);
    EXPECT_FALSE(PictureCache::ready(*picture));

    EXPECT_EQ(PictureCache::lowerLeftArea(picture, 380, 466), picture);
    EXPECT_EQ(picture->width, 12);
    EXPECT_EQ(picture->height, 10);
    const Sprite part = PictureCache::lowerLeftArea(picture, 5, 4);
    ASSERT_TRUE(part);
    EXPECT_EQ(part->width, 5);
    EXPECT_EQ(part->height, 4);

    PictureCache::deliver();
    ASSERT_TRUE(PictureCache::ready(*picture));
    EXPECT_EQ(picture->rgba, source.rgba);
    ASSERT_TRUE(PictureCache::ready(*part));
    EXPECT_EQ(part->rgba[(3 * 5 + 4) * 4 + 1], 9 * 5); // the picture's bottom row
    // A picture nothing cut takes its file's size in the hand-over.
    ASSERT_TRUE(PictureCache::ready(*other));
    EXPECT_EQ(other->width, 12);
    EXPECT_EQ(other->height, 10);
}

// Beyond the cap a picture is not decoded ahead, but its size is read ahead, so the cards cut
// from it later have their size at once; a file that is no picture never shows.
TEST_F(PictureCacheTest, BeyondTheCapTheSizeIsReadAheadAndThePixelsComeWhenDrawn) {
    PictureCache::setMemoryCap(0);
    std::ofstream(folder / "error.jpg") << "<html>not found</html>";
    const Sprite picture = PictureCache::request(write("a.png", gradient(12, 10, 1)), "a", 380, 466);
    const Sprite error = PictureCache::request((folder / "error.jpg").string(), "error", 380, 466);
    ASSERT_TRUE(picture);
    ASSERT_TRUE(error);
    EXPECT_FALSE(PictureCache::decoding());
    PictureCache::deliver();
    EXPECT_EQ(picture->width, 12);
    EXPECT_EQ(picture->height, 10);
    EXPECT_FALSE(PictureCache::ready(*picture));
    EXPECT_EQ(PictureCache::lowerLeftArea(picture, 380, 466), picture);

    PictureCache::drawn(*error);
    PictureCache::drawn(*picture);
    EXPECT_TRUE(PictureCache::decoding()); // only the picture: the error page's header did not read
    PictureCache::deliver();
    EXPECT_FALSE(PictureCache::decoding());
    ASSERT_TRUE(PictureCache::ready(*picture));
    EXPECT_EQ(picture->rgba, gradient(12, 10, 1).rgba);
    EXPECT_FALSE(PictureCache::ready(*error));
    EXPECT_EQ(error->width, 380);
}

// Most headers lie in a small head of the file; metadata before a JPEG's size pushes it further,
// and the picture is still sized and decoded.
TEST_F(PictureCacheTest, AHeaderPastTheSmallHeadIsStillRead) {
    const Texture source = gradient(12, 10, 4);
    for (const std::size_t metadata : {std::size_t(0), std::size_t(6000), std::size_t(50000)}) {
        std::vector<std::uint8_t> bytes = ImageDecoder::encodeJpeg(source);
        // Comment segments of at most 65533 bytes each, right after the start-of-image marker.
        std::vector<std::uint8_t> comment;
        for (std::size_t left = metadata; left > 0;) {
            const std::size_t length = std::min<std::size_t>(left, 60000);
            comment.insert(comment.end(),
                           {0xFF, 0xFE, std::uint8_t((length + 2) >> 8), std::uint8_t(length + 2)});
            comment.insert(comment.end(), length, 'x');
            left -= length;
        }
        bytes.insert(bytes.begin() + 2, comment.begin(), comment.end());
        const fs::path path = folder / ("meta" + std::to_string(metadata) + ".jpg");
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));

        const Sprite picture = PictureCache::request(path.string(), "meta");
        ASSERT_TRUE(picture) << metadata;
        EXPECT_EQ(picture->width, 12) << metadata;
        EXPECT_EQ(picture->height, 10) << metadata;
        PictureCache::deliver();
        EXPECT_TRUE(PictureCache::ready(*picture)) << metadata;
    }
}

TEST_F(PictureCacheTest, TheCacheKeysByPathModificationTimeAndSize) {
    const std::string path = write("a.png", gradient(4, 4, 1));
    const Sprite first = PictureCache::request(path, "a");
    EXPECT_EQ(PictureCache::request(path, "a"), first); // every screen shares one picture
    PictureCache::deliver();

    // The file replaced by another picture is a new entry with its own pixels.
    write("a.png", gradient(6, 3, 2));
    fs::last_write_time(path, fs::last_write_time(path) + std::chrono::seconds(5));
    const Sprite replaced = PictureCache::request(path, "a");
    ASSERT_TRUE(replaced);
    EXPECT_NE(replaced, first);
    EXPECT_EQ(replaced->width, 6);
    PictureCache::deliver();
    EXPECT_EQ(replaced->rgba, gradient(6, 3, 2).rgba);
    EXPECT_EQ(first->width, 4); // what already shows the old picture keeps it
}

TEST_F(PictureCacheTest, MissingOrUnreadableFilesGiveNoPicture) {
    std::ofstream(folder / "error.jpg") << "<html>not found</html>";
    const std::string cut = write("cut.png", gradient(64, 64, 3));
    const auto size = fs::file_size(cut);
    fs::resize_file(cut, size * 3 / 4); // the header reads, the pixels do not
    EXPECT_FALSE(PictureCache::request((folder / "none.jpg").string(), "none"));
    EXPECT_FALSE(PictureCache::request((folder / "none.jpg").string(), "none", 380, 466));
    EXPECT_FALSE(PictureCache::request(folder.string(), "folder", 380, 466)); // not a file
    EXPECT_FALSE(PictureCache::request((folder / "error.jpg").string(), "error"));
    // At a given size the file's header is read later: the picture is there, and never shows.
    const Sprite error = PictureCache::request((folder / "error.jpg").string(), "error", 380, 466);
    ASSERT_TRUE(error);
    const Sprite broken = PictureCache::request(cut, "cut");
    ASSERT_TRUE(broken);
    const Sprite area = PictureCache::lowerLeftArea(broken, 2, 2);
    PictureCache::deliver();
    EXPECT_FALSE(PictureCache::ready(*broken)); // shows nothing, never garbage
    EXPECT_FALSE(PictureCache::ready(*area));
    EXPECT_FALSE(PictureCache::ready(*error));
    EXPECT_EQ(PictureCache::memoryInUse(), 0u);
}

TEST_F(PictureCacheTest, BeyondTheCapTheLeastRecentlyDrawnGiveTheirPixelsBackAndReturnWhenDrawn) {
    const std::size_t one = 10 * 10 * 4;
    PictureCache::setMemoryCap(2 * one);
    std::vector<Sprite> pictures;
    for (int i = 0; i < 3; ++i)
        pictures.push_back(
            PictureCache::request(write(std::to_string(i) + ".png", gradient(10, 10, i)), std::to_string(i)));
    PictureCache::deliver();
    // Only what fits under the cap is decoded ahead.
    EXPECT_TRUE(PictureCache::ready(*pictures[0]));
    EXPECT_TRUE(PictureCache::ready(*pictures[1]));
    EXPECT_FALSE(PictureCache::ready(*pictures[2]));

    PictureCache::drawn(*pictures[1]);
    PictureCache::drawn(*pictures[2]); // not decoded yet: drawing it asks for it
    PictureCache::deliver();
    EXPECT_TRUE(PictureCache::ready(*pictures[2]));
    PictureCache::drawn(*pictures[1]);
    PictureCache::drawn(*pictures[2]);
    PictureCache::deliver();
    EXPECT_FALSE(PictureCache::ready(*pictures[0])); // drawn longest ago
    EXPECT_TRUE(PictureCache::ready(*pictures[1]));
    EXPECT_TRUE(PictureCache::ready(*pictures[2]));
    EXPECT_LE(PictureCache::memoryInUse(), 2 * one);

    PictureCache::drawn(*pictures[0]);
    PictureCache::deliver();
    ASSERT_TRUE(PictureCache::ready(*pictures[0]));
    EXPECT_EQ(pictures[0]->rgba, gradient(10, 10, 0).rgba);
}

// Without the settled hand-over a frame takes only what the worker has finished; every picture
// still arrives whole, in some frame.
TEST_F(PictureCacheTest, AFrameThatDoesNotWaitStillGetsEveryPictureWhole) {
    PictureCache::setSettled(false);
    std::vector<Sprite> pictures;
    for (int i = 0; i < 20; ++i)
        pictures.push_back(
            PictureCache::request(write(std::to_string(i) + ".png", gradient(16, 9, i)), std::to_string(i)));
    const auto allReady = [&] {
        return std::all_of(pictures.begin(), pictures.end(),
                           [](const Sprite& p) { return PictureCache::ready(*p); });
    };
    for (int frame = 0; frame < 20000 && !allReady(); ++frame) {
        PictureCache::deliver();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(allReady());
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(pictures[static_cast<size_t>(i)]->rgba, gradient(16, 9, static_cast<std::uint8_t>(i)).rgba);
}

// A picture asked for scaled (the turntable's frames, the detail panel's icons) has that size at
// once and its pixels come scaled; the same file asked for at another size is another picture.
TEST_F(PictureCacheTest, AScaledPictureHasItsSizeAtOnceAndItsPixelsComeScaled) {
    const std::string path = write("1.png", gradient(40, 20, 4));
    const Sprite frame = PictureCache::requestScaled(path, "1", 10, 5);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->name, "1");
    EXPECT_EQ(frame->width, 10);
    EXPECT_EQ(frame->height, 5);
    EXPECT_EQ(PictureCache::requestScaled(path, "1", 10, 5), frame);
    const Sprite other = PictureCache::requestScaled(path, "1", 20, 10);
    EXPECT_NE(other, frame);
    EXPECT_FALSE(PictureCache::ready(*frame));
    PictureCache::deliver();
    ASSERT_TRUE(PictureCache::ready(*frame));
    EXPECT_EQ(frame->rgba, ImageDecoder::scaled(gradient(40, 20, 4), 10, 5).rgba);
    EXPECT_EQ(other->width, 20);
    EXPECT_FALSE(PictureCache::requestScaled((folder / "none.png").string(), "none", 10, 5));
}

// A picture whose file the worker looks for: the first path that is a file gives it; none gives a
// picture that never shows and whose areas are nothing; written content files are looked for again.
TEST_F(PictureCacheTest, TheWorkerLooksForTheFirstPathThatIsAFile) {
    const std::string packaged = (folder / "package.png").string();
    const std::string stored = write("stored.png", gradient(6, 4, 1));
    const Sprite picture = PictureCache::requestFirst({packaged, stored}, "llanta", 380, 466);
    const Sprite missing = PictureCache::requestFirst(
        {(folder / "a.png").string(), (folder / "b.png").string()}, "no", 380, 466);
    ASSERT_TRUE(picture);
    ASSERT_TRUE(missing);
    EXPECT_EQ(picture->width, 380); // sized by the worker, not in the frame that asked
    EXPECT_EQ(PictureCache::requestFirst({packaged, stored}, "llanta", 380, 466), picture);
    PictureCache::deliver();
    ASSERT_TRUE(PictureCache::ready(*picture));
    EXPECT_EQ(picture->rgba, gradient(6, 4, 1).rgba);
    EXPECT_FALSE(PictureCache::ready(*missing));
    EXPECT_FALSE(PictureCache::lowerLeftArea(missing, 380, 466));
    EXPECT_EQ(PictureCache::lowerLeftArea(picture, 380, 466), picture);

    // Once content files are written, the package's new file comes first.
    write("package.png", gradient(3, 2, 7));
    EXPECT_EQ(PictureCache::requestFirst({packaged, stored}, "llanta", 380, 466), picture);
    PictureCache::filesChanged();
    const Sprite fresh = PictureCache::requestFirst({packaged, stored}, "llanta", 380, 466);
    ASSERT_NE(fresh, picture);
    PictureCache::deliver();
    EXPECT_EQ(fresh->rgba, gradient(3, 2, 7).rgba);
}

// Cards cut a product picture before the worker has sized it: the cut is the picture itself, so
// no card holds a copy, and a larger file arrives cut to that area.
TEST_F(PictureCacheTest, ACutBeforeTheWorkerSizedThePictureSharesIt) {
    const Sprite small = PictureCache::requestFirst({write("small.png", gradient(6, 4, 1))}, "small", 8, 8);
    const Sprite large = PictureCache::requestFirst({write("large.png", gradient(12, 10, 2))}, "large", 8, 8);
    EXPECT_EQ(PictureCache::lowerLeftArea(small, 8, 8), small);
    EXPECT_EQ(PictureCache::lowerLeftArea(large, 8, 8), large);
    EXPECT_EQ(PictureCache::lowerLeftArea(large, 8, 8), large);
    PictureCache::deliver();
    EXPECT_EQ(small->rgba, gradient(6, 4, 1).rgba);
    ASSERT_TRUE(PictureCache::ready(*large));
    EXPECT_EQ(large->width, 8);
    EXPECT_EQ(large->height, 8);
    EXPECT_EQ(large->rgba[0 * 4 + 1], 2 * 5); // the top row of the cut is the picture's third
}
} // namespace
