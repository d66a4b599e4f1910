/*
 * Runs FileSwitch on a real temporary folder to show that a set of files is replaced as a whole or
 * stays as it was. The folder starts with three files reading "old", and the tests put "new"
 * beside them, through writeAside and commit or by laying down by hand the temporary files and
 * record that a kill leaves. finishPending then acts as the next start, after which the files'
 * texts and the folder listing show which set won and whether anything extra stayed.
 */
#include "platform/core/FileSwitch.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {
// A folder holding an earlier set of three files.
class FileSwitchTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp fills in the X's in place, so this must be a writable array and not a pointer to
        // a literal.
        char pattern[] = "/tmp/rodavia-switch-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        for (const char* name : kNames)
            ASSERT_TRUE(Files::writeText(dir + name, "old"));
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::vector<std::string> contents() const {
        std::vector<std::string> texts;
        // A file that cannot be read becomes "missing", so the result keeps three entries in the
        // order of kNames.
        for (const char* name : kNames)
            texts.push_back(Files::readText(dir + name).value_or("missing"));
        return texts;
    }
    static constexpr const char* kNames[] = {"/appdatabook.json", "/appwidths.json", "/appparams.json"};
    std::string dir;
};

using Texts = std::vector<std::string>;
} // namespace

TEST_F(FileSwitchTest, CommitSwitchesEveryFileAndDiscardLeavesTheEarlierSet) {
    {
        FileSwitch dropped(dir);
        for (const char* name : kNames)
            ASSERT_TRUE(dropped.writeAside(name, "new"));
        EXPECT_EQ(contents(), (Texts{"old", "old", "old"})) << "nothing changes before the commit";
    } // a switch never committed removes what it wrote aside
    // Files::list also returns names that start with a dot, so a temporary file left behind would
    // show up here as a fourth entry.
    EXPECT_EQ(Files::list(dir), (Texts{"appdatabook.json", "appparams.json", "appwidths.json"}));

    FileSwitch files(dir);
    for (const char* name : kNames)
        ASSERT_TRUE(files.writeAside(name, "new"));
    ASSERT_TRUE(files.commit());
    EXPECT_EQ(contents(), (Texts{"new", "new", "new"}));
    EXPECT_EQ(Files::list(dir), (Texts{"appdatabook.json", "appparams.json", "appwidths.json"}));
}

// The states a kill can leave: files written aside without a record (the earlier set stays), and
// a record with none, some or all of its files renamed (the new set is finished).
TEST_F(FileSwitchTest, AStartAfterAKillSeesTheWholeEarlierOrTheWholeNewSet) {
    struct Case {
        bool record;
        size_t renamedBeforeKill;
        Texts expected;
    };
    for (const auto& [record, renamed, expected] :
         {Case{false, 0, {"old", "old", "old"}}, Case{true, 0, {"new", "new", "new"}},
          Case{true, 2, {"new", "new", "new"}}, Case{true, 3, {"new", "new", "new"}}}) {
        for (const char* name : kNames)
            ASSERT_TRUE(Files::writeText(dir + name, "old"));
        std::string text;
        for (size_t i = 0; i < 3; ++i) {
            // The record holds bare names, so the leading slash of kNames is dropped.
            const std::string target = std::string(kNames[i]).substr(1);
            const std::string temporary = "." + target + ".tmp-k" + std::to_string(i) + "ll00";
            ASSERT_TRUE(Files::writeText(dir + "/" + temporary, "new"));
            // The line is added for files already renamed too: with renamed at 2, the first two
            // lines name temporary files that are gone, and finishPending must still finish the
            // third.
            text += temporary + "\t" + target + "\n";
            if (i < renamed) std::filesystem::rename(dir + "/" + temporary, dir + "/" + target);
        }
        if (record) {
            ASSERT_TRUE(Files::writeText(dir + FileSwitch::kRecord, text));
        }

        EXPECT_TRUE(FileSwitch::finishPending(dir));
        // This must follow finishPending: until the renames are done, the recorded temporary files
        // are the only copy of the new set, and their names have the form of leftovers.
        Files::removeLeftovers(dir);
        EXPECT_EQ(contents(), expected) << record << " " << renamed;
        EXPECT_EQ(Files::list(dir), (Texts{"appdatabook.json", "appparams.json", "appwidths.json"}));
    }
}

TEST_F(FileSwitchTest, ARecordNamingAnythingButItsOwnTemporaryFilesRenamesNothing) {
    // This source really exists and reads "new", so a rename that was wrongly allowed would show
    // in contents().
    ASSERT_TRUE(Files::writeText(dir + "/elsewhere", "new"));
    for (const std::string& record :
         {std::string("elsewhere\tappwidths.json\n"), std::string(".x.tmp-abcdef\t../appwidths.json\n"),
          std::string(".appwidths.json.tmp-abcdef\tsub/appwidths.json\n"), std::string("garbage")}) {
        ASSERT_TRUE(Files::writeText(dir + FileSwitch::kRecord, record));
        Log::Capture log;
        // A damaged record still gives true: it is logged and dropped, and the earlier set stands.
        EXPECT_TRUE(FileSwitch::finishPending(dir));
        EXPECT_TRUE(log.contains("damaged switch record")) << record;
        EXPECT_EQ(contents(), (Texts{"old", "old", "old"})) << record;
        EXPECT_FALSE(Files::exists(dir + FileSwitch::kRecord));
    }
}

// What a kill or another program may leave in the record's or a temporary file's place: a
// temporary file that is a link is never renamed into place, and a record that is a folder goes.
TEST_F(FileSwitchTest, ALinkIsNeverRenamedIntoPlaceAndARecordThatIsAFolderIsRemoved) {
    // This path is a sibling of dir, not inside it, so TearDown does not reach it and the test
    // removes it itself.
    const std::string outside = dir + "-outside";
    ASSERT_TRUE(Files::writeText(outside, "not the app's"));
    const std::string temporary = ".appwidths.json.tmp-abcdef";
    std::filesystem::create_symlink(outside, dir + "/" + temporary);
    // Both names in the record are well formed, so only the link itself can be the reason to
    // refuse.
    ASSERT_TRUE(Files::writeText(dir + FileSwitch::kRecord, temporary + "\tappwidths.json\n"));
    EXPECT_TRUE(FileSwitch::finishPending(dir));
    EXPECT_FALSE(Files::isLink(dir + "/appwidths.json"));
    EXPECT_EQ(contents(), (Texts{"old", "old", "old"}));
    EXPECT_FALSE(Files::isLink(dir + "/" + temporary));
    EXPECT_EQ(Files::readText(outside), "not the app's");
    std::filesystem::remove(outside);

    // Writing a file below the record's path creates the record as a folder that is not empty,
    // which a plain non-recursive remove could not delete.
    ASSERT_TRUE(Files::writeText(dir + FileSwitch::kRecord + "/inside", "x"));
    EXPECT_TRUE(FileSwitch::finishPending(dir));
    EXPECT_FALSE(Files::exists(dir + FileSwitch::kRecord));
    EXPECT_EQ(contents(), (Texts{"old", "old", "old"}));
}
