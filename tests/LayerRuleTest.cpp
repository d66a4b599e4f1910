/*
 * Runs the layers script as a child process on folder trees and judges it by its exit status and
 * its printed text. Each case writes a table and some sources into a temporary folder, runs the
 * script with that folder as root and looks for the expected messages; the folder is removed when
 * the case ends. A last test runs the same script on the project itself and expects it to pass.
 */
#include "platform/core/Files.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

// scripts/layers, the check of the layer table, on this tree and on small trees made to break it.
namespace {
namespace fs = std::filesystem;

// The status starts at -1, so a command that could not be started doesn't read as a pass, for
// which 0 is expected.
struct Outcome {
    int status = -1;
    std::string said;
};

Outcome checkLayers(const fs::path& root) {
    // The root stands in single quotes for the shell, so spaces in it are fine but a single quote
    // is not. Standard error joins the pipe, so messages are caught on either stream.
    const std::string command =
        std::string("'") + RODAVIA_SOURCE_DIR + "/scripts/layers' --root '" + root.string() + "' 2>&1";
    Outcome outcome;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return outcome;
    char chunk[512];
    while (std::fgets(chunk, sizeof chunk, pipe) != nullptr)
        outcome.said += chunk;
    outcome.status = pclose(pipe);
    return outcome;
}

// A throwaway tree with a layer table and a few sources, each an include line or two.
class LayerTree {
public:
    LayerTree() {
        std::string pattern = (fs::temp_directory_path() / "rodavia-layers-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's, so it needs the string's own writable
        // buffer.
        root_ = mkdtemp(pattern.data());
    }
    ~LayerTree() { fs::remove_all(root_); }
    LayerTree(const LayerTree&) = delete;
    LayerTree& operator=(const LayerTree&) = delete;

    // Parent folders are made first, because a case may name a file in a folder not yet there. A
    // failed ASSERT leaves only this method, not the test that called it.
    void write(const std::string& path, const std::string& text) {
        fs::create_directories((root_ / path).parent_path());
        ASSERT_TRUE(Files::writeText((root_ / path).string(), text));
    }
    const fs::path& root() const { return root_; }

private:
    fs::path root_;
};

// The last column names what a folder builds on, and reach carries on down: high lists only mid,
// yet the passing case lets high/C.cpp include low/A.h.
const std::string kSmallTable = "low - -\nmid - low\nhigh - mid\nside - low\n";

struct Case {
    const char* name;
    std::string table; // empty: the project's own layers.txt
    std::map<std::string, std::string> files;
    std::vector<std::string> problems; // what the check names; none: it passes
};

class LayerRule : public ::testing::TestWithParam<Case> {};

TEST_P(LayerRule, NamesEveryIncludeThatLeavesTheTable) {
    const Case& c = GetParam();
    LayerTree tree;
    tree.write("layers.txt",
               c.table.empty() ? Files::readText(std::string(RODAVIA_SOURCE_DIR) + "/layers.txt").value_or("")
                               : c.table);
    for (const auto& [path, text] : c.files)
        tree.write(path, text);
    const Outcome outcome = checkLayers(tree.root());
    // Status 0 is required exactly when the case lists no problem, so a passing tree must stay
    // silent in its status too.
    EXPECT_EQ(outcome.status == 0, c.problems.empty()) << outcome.said;
    for (const std::string& problem : c.problems)
        EXPECT_NE(outcome.said.find(problem), std::string::npos) << "missing: " << problem << "\n"
                                                                 << outcome.said;
}

// Cases with an empty table run against the project's layers.txt, so a change to its folders or
// levels can change what they must expect. The case names become test names, for which gtest takes
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Trees, LayerRule,
    ::testing::Values(
        Case{"DownwardIncludesPass",
             kSmallTable,
             {{"low/A.h", "#pragma once\n"},
              {"mid/B.h", "#include \"low/A.h\"\n#include <vector>\n"},
              {"high/C.cpp", "#include \"high/C.h\"\n#include \"low/A.h\"\n#include \"mid/B.h\"\n"},
              {"high/C.h", "#include \"Local.h\"\n"},
              {"high/Local.h", ""}},
             {}},
        Case{"APlatformFileThatIncludesACatalogueHeaderFails",
             "",
             {{"platform/core/Files.cpp",
               "#include \"platform/core/Files.h\"\n\n#include \"catalogue/LoadJSONS.h\"\n"},
              {"platform/core/Files.h", ""},
              {"catalogue/LoadJSONS.h", "#include \"platform/core/Files.h\"\n"}},
             {"platform/core/Files.cpp:3: includes catalogue/LoadJSONS.h: runs up from platform/core to "
              "catalogue",
              "circle: catalogue -> platform/core -> catalogue"}},
        Case{"AnIncludeAcrossALevelFails",
             "",
             {{"selector/Llanta_tire.h", "#include \"tools/Garantia.h\"\n"}, {"tools/Garantia.h", ""}},
             {"selector/Llanta_tire.h:1: includes tools/Garantia.h: runs across from selector to tools"}},
        Case{"AnEngineFileThatIncludesAControlFails",
             "",
             {{"platform/engine/Engine.cpp", "#include \"platform/controls/Dropdown.h\"\n"},
              {"platform/controls/Dropdown.h", ""}},
             {"platform/engine/Engine.cpp:1: includes platform/controls/Dropdown.h: runs up"}},
        Case{
            "FoldersInACircleAreNamedAlongTheCircle",
            kSmallTable,
            {{"low/A.h", "#include \"high/C.h\"\n"},
             {"mid/B.h", "#include \"low/A.h\"\n"},
             {"high/C.h", "#include \"mid/B.h\"\n"}},
            {"low/A.h:1: includes high/C.h: runs up from low to high", "circle: high -> mid -> low -> high"}},
        Case{"AFolderOutsideTheTableFails",
             kSmallTable,
             {{"elsewhere/E.h", ""}},
             {"elsewhere/E.h: its folder is not in layers.txt"}},
        Case{"ATableThatBuildsOnALaterFolderFails",
             "low - high\nhigh - -\n",
             {{"low/A.h", ""}},
             {"layers.txt:1: low builds on high, which is not a folder listed before it"}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(LayerRule, ThisTreeFollowsItsTable) {
    const Outcome outcome = checkLayers(RODAVIA_SOURCE_DIR);
    EXPECT_EQ(outcome.status, 0) << outcome.said;
    EXPECT_NE(outcome.said.find("no circle"), std::string::npos) << outcome.said;
}
} // namespace
