#include "platform/Files.h"
#include "platform/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

namespace {
// A fresh folder per test, removed afterwards, and settings restored to what they were.
class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/rodavia-files-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    void TearDown() override {
        for (const auto& [name, value] : saved) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
        std::filesystem::remove_all(dir);
    }
    void set(const std::string& name, const std::string& value) {
        const char* old = std::getenv(name.c_str());
        saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        setenv(name.c_str(), value.c_str(), 1);
    }
    std::string dir;
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

TEST_F(FilesTest, ConfinedRefusesNamesThatLeaveTheFolder) {
    using namespace std::string_literals;
    for (const std::string& bad : {""s, "/etc/passwd"s, ".."s, "../x.png"s, "a/../../x"s, "a/.."s,
                                   "a\\b.png"s, "..\\x"s, "a\0b"s, "a\nb.jpg"s, "tab\tname"s, "del\x7f"s}) {
        Log::Capture log;
        EXPECT_EQ(Files::confined(dir, bad), std::nullopt) << bad;
        EXPECT_TRUE(log.contains("refused file name")) << bad;
    }
    for (const std::string& good : {"x.png"s, "llantas346x425/x.png"s, "veltrano190x216/vacio.png"s,
                                    "a..b.pdf"s, "Guía ñandú.pdf"s, "frames/30.jpg"s}) {
        EXPECT_EQ(Files::confined(dir, good), dir + "/" + good) << good;
    }
}

TEST_F(FilesTest, WriteReplacesWholeAndLeavesNoTemporaryFile) {
    const std::string path = dir + "/appdatabook.json";
    ASSERT_TRUE(Files::writeText(path, "a much longer first content"));
    ASSERT_TRUE(Files::writeText(path, "short"));
    EXPECT_EQ(Files::readText(path), "short");
    EXPECT_EQ(Files::list(dir), std::vector<std::string>{"appdatabook.json"});

    const std::vector<std::uint8_t> bytes = {0, 1, 0xff, 0, 'x'};
    ASSERT_TRUE(Files::writeBytes(path, bytes));
    EXPECT_EQ(Files::readBytes(path), bytes);
    EXPECT_EQ(Files::list(dir).size(), 1u);
}

TEST_F(FilesTest, WriteCreatesTheMissingFolderAfterItWasDeleted) {
    const std::string storage = dir + "/storage";
    ASSERT_TRUE(Files::writeText(storage + "/llantas346x425/a.jpg", "x"));
    ASSERT_TRUE(Files::deleteFolder(storage));
    EXPECT_FALSE(Files::exists(storage));
    ASSERT_TRUE(Files::writeText(storage + "/userLogin.gd", "y"));
    EXPECT_EQ(Files::readText(storage + "/userLogin.gd"), "y");
}

TEST_F(FilesTest, FailuresAreReportedNotThrown) {
    Log::Capture log;
    EXPECT_EQ(Files::readText(dir + "/missing.json"), std::nullopt);
    EXPECT_EQ(Files::readBytes(dir + "/missing.json"), std::nullopt);
    ASSERT_TRUE(Files::writeText(dir + "/plain", "x"));
    EXPECT_FALSE(Files::writeText(dir + "/plain/inside.json", "y")); // parent is a file
    EXPECT_FALSE(Files::deleteFile(dir));                            // a folder is no file
    EXPECT_TRUE(Files::list(dir + "/missing").empty());
    EXPECT_TRUE(log.contains("ERROR: cannot write " + dir + "/plain/inside.json"));
    EXPECT_EQ(Files::list(dir), std::vector<std::string>{"plain"});
}

TEST_F(FilesTest, FoldersAndFilesComeAndGo) {
    ASSERT_TRUE(Files::createFolder(dir + "/a/b/c"));
    EXPECT_TRUE(Files::isFolder(dir + "/a/b/c"));
    ASSERT_TRUE(Files::writeText(dir + "/a/b/c/1.jpg", "1"));
    ASSERT_TRUE(Files::writeText(dir + "/a/z.pdf", "z"));
    EXPECT_EQ(Files::list(dir + "/a"), (std::vector<std::string>{"b", "z.pdf"}));
    EXPECT_TRUE(Files::exists(dir + "/a/z.pdf"));
    EXPECT_FALSE(Files::isFolder(dir + "/a/z.pdf"));
    EXPECT_TRUE(Files::isFile(dir + "/a/z.pdf"));
    EXPECT_FALSE(Files::isFile(dir + "/a/b"));

    ASSERT_TRUE(Files::deleteFile(dir + "/a/z.pdf"));
    EXPECT_TRUE(Files::deleteFile(dir + "/a/z.pdf")); // already gone
    ASSERT_TRUE(Files::deleteFolder(dir + "/a"));
    EXPECT_FALSE(Files::exists(dir + "/a"));
    EXPECT_TRUE(Files::deleteFolder(dir + "/a"));
}

TEST_F(FilesTest, DeleteStorageFolderOnlyDeletesTheConfiguredStorage) {
    const std::string storage = dir + "/home/user/storage";
    ASSERT_TRUE(Files::writeText(storage + "/userLogin.gd", "x"));
    set("HOME", dir + "/home/user");
    set("RODAVIA_STORAGE", storage);

    Log::Capture log;
    EXPECT_FALSE(Files::deleteStorageFolder(""));
    EXPECT_FALSE(Files::deleteStorageFolder(dir + "/home/user"));
    EXPECT_FALSE(Files::deleteStorageFolder(storage + "/.."));
    EXPECT_TRUE(log.contains("refused to delete folder"));
    EXPECT_TRUE(Files::exists(storage + "/userLogin.gd"));

    EXPECT_TRUE(Files::deleteStorageFolder(storage + "/"));
    EXPECT_FALSE(Files::exists(storage));
    EXPECT_TRUE(Files::isFolder(dir + "/home/user"));
}

TEST_F(FilesTest, DeleteStorageFolderRefusesAStorageSettingThatHoldsTheHomeFolder) {
    ASSERT_TRUE(Files::writeText(dir + "/home/user/keep.txt", "x"));
    set("HOME", dir + "/home/user");
    for (const std::string& storage : {dir + "/home/user", dir + "/home", dir + "/home/user/."}) {
        set("RODAVIA_STORAGE", storage);
        EXPECT_FALSE(Files::deleteStorageFolder(storage)) << storage;
    }
    EXPECT_TRUE(Files::exists(dir + "/home/user/keep.txt"));
}
} // namespace
