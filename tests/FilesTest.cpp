/*
 * Checks Files on a real temporary folder: the names it accepts, whole replacement of files,
 * deletion, links, permissions and leftover temporary files. Results are read back from the disk,
 * and a Log::Capture opened before the calls catches the messages of refusals. Where the storage
 * folder matters, tests point HOME and RODAVIA_STORAGE into the temporary folder first, because
 * Files judges paths against those settings.
 */
#include "platform/core/Files.h"
#include "platform/core/JsonLines.h"
#include "platform/core/Log.h"
#include "support/ScopedSetting.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sys/stat.h>

namespace {
// A fresh folder per test, removed afterwards, and settings restored to what they were.
class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/rodavia-files-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    // remove_all deletes a symbolic link itself and does not follow it, so tests may leave links
    // in the folder.
    void TearDown() override { std::filesystem::remove_all(dir); }
    void set(const std::string& name, const std::string& value) { settings.set(name, value); }
    std::string dir;
    ScopedSettings settings;
};

TEST_F(FilesTest, ConfinedRefusesNamesThatLeaveTheFolderOrCanNeverBeWritten) {
    using namespace std::string_literals;
    // The s suffix keeps the whole of "a\0b": built from a plain literal, the string would end at
    // the zero byte and become the acceptable name "a". The two long entries show that 256 bytes
    // is too much for a folder's name as well as for a file's.
    for (const std::string& bad :
         {""s, "/etc/passwd"s, ".."s, "../x.png"s, "a/../../x"s, "a/.."s, "a\\b.png"s, "..\\x"s, "a\0b"s,
          "a\nb.jpg"s, "tab\tname"s, "del\x7f"s, "."s, "llantas346x425/."s, "a/./b.png"s,
          std::string(256, 'x'), std::string(256, 'x') + "/1.jpg"}) {
        // A new capture for each name ensures that the message found belongs to this name and not
        // to an earlier one.
        Log::Capture log;
        EXPECT_EQ(Files::confined(dir, bad), std::nullopt) << bad;
        EXPECT_TRUE(log.contains("refused file name")) << bad;
    }
    // These sit just inside the rules: dots within a name, a leading dot, letters outside ASCII,
    // and a folder name of exactly 255 bytes.
    for (const std::string& good :
         {"x.png"s, "llantas346x425/x.png"s, "veltrano190x216/vacio.png"s, "a..b.pdf"s, "Guía ñandú.pdf"s,
          "frames/30.jpg"s, ".x.png"s, std::string(255, 'x') + "/1.jpg"}) {
        EXPECT_EQ(Files::confined(dir, good), dir + "/" + good) << good;
    }
    // The longest name an entry can have is written too (its temporary file's name is cut).
    const std::string longest = dir + "/" + std::string(251, 'x') + ".jpg";
    // 251 letters and ".jpg" make 255 bytes. A leading dot and an ending such as ".tmp-a1b2c3"
    // would add 12 more, past what one entry can hold.
    ASSERT_TRUE(Files::writeText(longest, "longest"));
    EXPECT_EQ(Files::readText(longest), "longest");
    EXPECT_EQ(Files::list(dir).size(), 1u);
}

TEST_F(FilesTest, WriteReplacesWholeAndLeavesNoTemporaryFile) {
    const std::string path = dir + "/appdatabook.json";
    ASSERT_TRUE(Files::writeText(path, "a much longer first content"));
    // The second text is shorter on purpose: writing over the old bytes without truncating would
    // leave the tail of the first text.
    ASSERT_TRUE(Files::writeText(path, "short"));
    EXPECT_EQ(Files::readText(path), "short");
    EXPECT_EQ(Files::list(dir), std::vector<std::string>{"appdatabook.json"});

    // Zero bytes at the start and in the middle show that the content is handled by length and not
    // as a terminated string.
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
    // A file that cannot be read gives nullopt, which callers can tell apart from an empty file.
    EXPECT_EQ(Files::readText(dir + "/missing.json"), std::nullopt);
    EXPECT_EQ(Files::readBytes(dir + "/missing.json"), std::nullopt);
    ASSERT_TRUE(Files::writeText(dir + "/plain", "x"));
    EXPECT_FALSE(Files::writeText(dir + "/plain/inside.json", "y")); // parent is a file
    EXPECT_FALSE(Files::deleteFile(dir));                            // a folder is no file
    EXPECT_TRUE(Files::list(dir + "/missing").empty());
    EXPECT_TRUE(log.contains("ERROR: cannot write " + dir + "/plain/inside.json"));
    // The failed write leaves no temporary file behind either.
    EXPECT_EQ(Files::list(dir), std::vector<std::string>{"plain"});
}

TEST_F(FilesTest, FoldersAndFilesComeAndGo) {
    ASSERT_TRUE(Files::createFolder(dir + "/a/b/c"));
    EXPECT_TRUE(Files::isFolder(dir + "/a/b/c"));
    ASSERT_TRUE(Files::writeText(dir + "/a/b/c/1.jpg", "1"));
    ASSERT_TRUE(Files::writeText(dir + "/a/z.pdf", "z"));
    // The listing is sorted, goes one level deep and gives bare names, folders and files alike.
    EXPECT_EQ(Files::list(dir + "/a"), (std::vector<std::string>{"b", "z.pdf"}));
    EXPECT_TRUE(Files::exists(dir + "/a/z.pdf"));
    EXPECT_FALSE(Files::isFolder(dir + "/a/z.pdf"));
    EXPECT_TRUE(Files::isFile(dir + "/a/z.pdf"));
    EXPECT_FALSE(Files::isFile(dir + "/a/b"));

    ASSERT_TRUE(Files::deleteFile(dir + "/a/z.pdf"));
    // Deleting succeeds when the path is absent afterwards, so repeating it is no error;
    // deleteFolder below follows the same rule.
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
    // This path begins with the storage folder's path but resolves to its parent, so comparing
    // prefixes would not be enough to refuse it.
    EXPECT_FALSE(Files::deleteStorageFolder(storage + "/.."));
    EXPECT_TRUE(log.contains("refused to delete folder"));
    EXPECT_TRUE(Files::exists(storage + "/userLogin.gd"));

    // A trailing slash still names the configured folder, so this spelling is accepted.
    EXPECT_TRUE(Files::deleteStorageFolder(storage + "/"));
    EXPECT_FALSE(Files::exists(storage));
    EXPECT_TRUE(Files::isFolder(dir + "/home/user"));
}

TEST_F(FilesTest, DeleteStorageFolderRefusesAStorageSettingThatHoldsTheHomeFolder) {
    ASSERT_TRUE(Files::writeText(dir + "/home/user/keep.txt", "x"));
    set("HOME", dir + "/home/user");
    // Here the argument equals the setting, so matching it is not enough: the folder is refused
    // because it is the home folder, holds it, or is the home folder spelled with "/.".
    for (const std::string& storage : {dir + "/home/user", dir + "/home", dir + "/home/user/."}) {
        set("RODAVIA_STORAGE", storage);
        EXPECT_FALSE(Files::deleteStorageFolder(storage)) << storage;
    }
    EXPECT_TRUE(Files::exists(dir + "/home/user/keep.txt"));
}
} // namespace

namespace {
// Gives the permission bits, including setuid, setgid and sticky. lstat reports on a link itself,
// and a path that cannot be examined gives 0, which matches none of the modes expected below.
mode_t modeOf(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 ? (info.st_mode & 07777) : 0;
}
} // namespace

TEST_F(FilesTest, NothingIsWrittenThroughALinkInTheStorageFolder) {
    const std::string storage = dir + "/storage";
    const std::string outside = dir + "/outside";
    set("RODAVIA_STORAGE", storage);
    ASSERT_TRUE(Files::createFolder(storage + "/llantas220x270"));
    ASSERT_TRUE(Files::createFolder(outside));
    ASSERT_TRUE(Files::writeText(outside + "/userIva.gd", "outside file"));
    // Two kinds of link are laid: one to a folder, met midway along a path, and one to a file, met
    // as the last name.
    std::filesystem::create_directory_symlink(outside, storage + "/llantas346x425");
    std::filesystem::create_symlink(outside + "/userIva.gd", storage + "/userIva.gd");

    Log::Capture log;
    EXPECT_FALSE(Files::writeText(storage + "/llantas346x425/rodada.jpg", "picture"));
    EXPECT_FALSE(Files::createFolder(storage + "/llantas346x425/sub"));
    EXPECT_FALSE(Files::writeText(storage + "/userIva.gd", "rates"));
    EXPECT_FALSE(Files::writeAside(storage + "/llantas346x425/appdatabook.json", "{}"));
    EXPECT_TRUE(log.contains("refused to write through the link"));
    // Listing the outside folder also rules out a temporary file created there before the refusal.
    EXPECT_EQ(Files::list(outside), std::vector<std::string>{"userIva.gd"});
    EXPECT_EQ(Files::readText(outside + "/userIva.gd"), "outside file");
    // Real folders still take files, and the storage folder itself may be a link.
    EXPECT_TRUE(Files::writeText(storage + "/llantas220x270/rodada.jpg", "picture"));
    // Links are refused below the configured storage folder, not at it, so the setting has to name
    // the link itself for this write to pass.
    std::filesystem::create_directory_symlink(storage, dir + "/linked");
    set("RODAVIA_STORAGE", dir + "/linked");
    EXPECT_TRUE(Files::writeText(dir + "/linked/appwidths.json", "[]"));
}

TEST_F(FilesTest, FilesAreWrittenPrivateAndOnlyTheSharedFolderIsOpen) {
    // A fixed umask makes the modes independent of the machine. Under 022 a file created with the
    // usual 0666 would end as 0644, so 0600 below has to come from Files. The umask belongs to the
    // whole process and is put back at the end.
    const mode_t old = ::umask(022);
    ASSERT_TRUE(Files::writeText(dir + "/a/b/file.gd", "x"));
    EXPECT_EQ(modeOf(dir + "/a/b/file.gd"), 0600u);
    // Each parent folder that the write had to create is private, not only the innermost one.
    EXPECT_EQ(modeOf(dir + "/a"), 0700u);
    EXPECT_EQ(modeOf(dir + "/a/b"), 0700u);
    ASSERT_TRUE(Files::createSharedFolder(dir + "/shared/approdavia"));
    EXPECT_EQ(modeOf(dir + "/shared/approdavia"), 0755u);

    // The log copy and the appended event files name the seller: owner only.
    set("RODAVIA_LOG", dir + "/logs/app.log");
    set("RODAVIA_LOG_QUIET", "1");
    ASSERT_TRUE(Files::createFolder(dir + "/logs"));
    Log::info("vendedor ana@example.org");
    EXPECT_EQ(modeOf(dir + "/logs/app.log"), 0600u);
    // append creates its folder when needed, and that folder is private too.
    ASSERT_TRUE(JsonLines::append(dir + "/events/analytics.jsonl", "{}"));
    EXPECT_EQ(modeOf(dir + "/events/analytics.jsonl"), 0600u);
    EXPECT_EQ(modeOf(dir + "/events"), 0700u);
    ::umask(old);
}

TEST_F(FilesTest, LeftoverTemporaryFilesAreRecognisedAndRemovedEverywhereBelow) {
    ASSERT_TRUE(Files::writeText(dir + "/.appdatabook.json.tmp-a1b2c3", "half"));
    ASSERT_TRUE(Files::writeText(dir + "/rodada_sport/.7.jpg.tmp-zzzzzz", "half"));
    ASSERT_TRUE(Files::writeText(dir + "/rodada_sport/7.jpg", "frame"));
    // A leftover has both a leading dot and a final ".tmp-" ending. This name has only the dot,
    // and the next has ".tmp-" in the middle and no dot, so both are kept.
    ASSERT_TRUE(Files::writeText(dir + "/.hidden", "kept"));
    ASSERT_TRUE(Files::writeText(dir + "/guia.tmp-1.pdf", "kept"));
    // The count covers subfolders: one file at the top and one in rodada_sport.
    EXPECT_EQ(Files::removeLeftovers(dir), 2);
    EXPECT_EQ(Files::list(dir), (std::vector<std::string>{".hidden", "guia.tmp-1.pdf", "rodada_sport"}));
    EXPECT_EQ(Files::list(dir + "/rodada_sport"), std::vector<std::string>{"7.jpg"});
}

TEST_F(FilesTest, LeftoverRemovalKeepsTheTemporaryFilesOfWritesUnderWay) {
    // writeAside returns the path of the temporary file and leaves the target alone until moveInto
    // renames it.
    const auto aside = Files::writeAside(dir + "/appwidths.json", "new");
    ASSERT_TRUE(aside);
    ASSERT_TRUE(Files::writeText(dir + "/.appseries.json.tmp-k1ll3d", "half"));
    // Only the file laid down by hand counts, as no write under way owns it. Had the sweep taken
    // the other one too, moveInto would have nothing to rename.
    EXPECT_EQ(Files::removeLeftovers(dir), 1);
    ASSERT_TRUE(Files::moveInto(*aside, dir + "/appwidths.json"));
    EXPECT_EQ(Files::readText(dir + "/appwidths.json").value_or(""), "new");
    EXPECT_EQ(Files::list(dir), std::vector<std::string>{"appwidths.json"});
}
