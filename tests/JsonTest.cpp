/*
 * Exercises the JSON parser, the writer and the loader that reads a file on a worker, through
 * their public calls. Most tests parse a text and compare what the tree answers by name, by
 * position and by iteration. Values are read through their document, so the tests hold it in a
 * shared pointer while they use values from it. A file task is started, polled and then taken, and
 * the writer's output is parsed again to show that texts survive the round trip.
 */
#include "platform/core/Json.h"
#include "platform/core/Files.h"
#include "platform/core/JsonFileTask.h"
#include "platform/core/JsonWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {
namespace fs = std::filesystem;

// The folder name carries the process id, so parallel test processes stay apart, while two
// instances in one process would share one folder and the first destructor would remove it for
// both.
struct TempDir {
    std::string path = (fs::temp_directory_path() / ("rodavia-json-" + std::to_string(::getpid()))).string();
    TempDir() { fs::create_directories(path); }
    ~TempDir() { fs::remove_all(path); }
};

// Stores the document in the caller's pointer before returning, because the returned value needs
// it to stay alive. A failed parse is recorded without stopping, since gtest's ASSERT macros can't
// be used in a function that returns a value; the caller then goes on with an absent root.
JsonValue parsed(std::string_view text, std::shared_ptr<const JsonDocument>& keep) {
    auto result = JsonDocument::parse(text);
    EXPECT_TRUE(result.ok()) << result.error;
    keep = result.document;
    return result.root();
}

TEST(Json, TextFormsKeepTheDocumentsLiterals) {
    std::shared_ptr<const JsonDocument> doc;
    const JsonValue root = parsed(R"({"price":"118.40","quantity":118.40,"ring":16,"neg":-0.5e3,"big":1E+2,
        "on":true,"off":false,"none":null,"esc":"a\"b\\c\u00e9\n","ñ":"Perú","list":[1,"2"],"empty":{}})",
                                  doc);
    struct Case {
        const char* key;
        JsonType type;
        const char* text;
    };
    // The rows stand in the order of the members in the text above, because the loop compares row
    // i with position i as well as with its name. A new member needs a row at the same place.
    const Case cases[] = {
        {"price", JsonType::string, "118.40"},
        {"quantity", JsonType::number, "118.40"},
        {"ring", JsonType::number, "16"},
        {"neg", JsonType::number, "-0.5e3"},
        {"big", JsonType::number, "1E+2"},
        {"on", JsonType::boolean, "true"},
        {"off", JsonType::boolean, "false"},
        {"none", JsonType::null, ""},
        {"esc", JsonType::string, "a\"b\\c\xc3\xa9\n"},
        {"ñ", JsonType::string, "Perú"},
        {"list", JsonType::array, ""},
        {"empty", JsonType::object, ""},
    };
    ASSERT_EQ(root.count(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        EXPECT_EQ(root[c.key].type(), c.type) << c.key;
        EXPECT_EQ(root[c.key].text(), c.text) << c.key;
        EXPECT_EQ(root.at(i).key(), c.key) << "document order at " << i;
        EXPECT_EQ(root.at(i).text(), c.text) << "position " << i;
    }
    EXPECT_EQ(root["quantity"].number(), 118.4);
    EXPECT_EQ(root["neg"].number(), -500.0);
    EXPECT_EQ(root["price"].number(), std::nullopt); // a string is no JSON number
    EXPECT_EQ(root["list"][0].text(), "1");
    EXPECT_TRUE(root["list"][1].isString());
}

TEST(Json, AbsentAndNullReadAsAbsentThroughAnyChain) {
    std::shared_ptr<const JsonDocument> doc;
    const JsonValue root = parsed(R"({"a":null,"b":[{"c":1}],"d":"x"})", doc);
    // In turn: a name not there, a null, a chain that starts at that null, one index past a
    // one-element array, a negative index, a name asked of a string, a name asked of an array, and
    // a default value. None may fail; each must answer as absent.
    const JsonValue values[] = {root["missing"], root["a"],      root["a"]["b"][3]["c"], root["b"][1],
                                root["b"][-1],   root["d"]["c"], root["b"]["c"],         JsonValue()};
    for (const JsonValue& v : values) {
        EXPECT_FALSE(v.exists());
        EXPECT_EQ(v.text(), "");
        EXPECT_EQ(v.count(), 0u);
        EXPECT_EQ(v.number(), std::nullopt);
        EXPECT_EQ(v.begin(), v.end());
    }
    // exists() is false for both, so isNull() is what tells a written null from a missing name.
    EXPECT_TRUE(root["a"].isNull());
    EXPECT_FALSE(root["missing"].isNull());
    EXPECT_EQ(root["b"][0]["c"].text(), "1");
}

TEST(Json, ParseErrorsAreReportedWithTheOffset) {
    for (const char* bad : {"", "{", "[1,]", "{\"a\":1} x", "nul", "{\"a\" 1}", "\"open", "[1 2]", "01"}) {
        const auto result = JsonDocument::parse(bad);
        EXPECT_FALSE(result.ok()) << bad;
        EXPECT_NE(result.error.find("offset"), std::string::npos) << bad << ": " << result.error;
        EXPECT_FALSE(result.root().exists());
    }
    EXPECT_EQ(JsonDocument::parse("\xEF\xBB\xBF[7]").root()[0].text(),
              "7"); // a leading byte-order mark is skipped
    // The text is nine bytes long, so offset 9 is its end, where the parser still wanted a comma
    // or a closing bracket.
    const auto truncated = JsonDocument::parse("{\"a\":[1,2");
    EXPECT_NE(truncated.error.find("offset 9"), std::string::npos) << truncated.error;
}

// A raw NUL byte is no part of any JSON text, wherever it stands; the escape "\u0000" in a string
// is, and keeps its character.
TEST(Json, RawNulBytesAreRefusedAnywhere) {
    using namespace std::string_view_literals;
    // The sv suffix keeps the full length. Built from a plain pointer, a view would stop at the
    // first NUL, and the first text would reach the parser as a valid object.
    for (const std::string_view bad :
         {"{\"a\":1}\0garbage"sv, "{\"a\":1}\0"sv, "[1,\0 2]"sv, "\0[1]"sv, "{\"a\":\"x\0y\"}"sv}) {
        const auto result = JsonDocument::parse(bad);
        EXPECT_FALSE(result.ok()) << bad.size();
        EXPECT_NE(result.error.find("offset"), std::string::npos) << result.error;
    }
    const auto escaped = JsonDocument::parse(R"({"a":"x\u0000y"})");
    ASSERT_TRUE(escaped.ok()) << escaped.error;
    EXPECT_EQ(escaped.root()["a"].text(), "x\0y"sv);
}

TEST(Json, DeepNestingDoesNotExhaustTheStack) {
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    std::shared_ptr<const JsonDocument> doc;
    JsonValue v = parsed(deep, doc);
    for (int i = 0; i < 100; ++i)
        v = v[0];
    EXPECT_TRUE(v.isArray());
}

// Objects keyed by product id are walked both by name and by position; names may repeat in
// a hand-made document, and the first one is the one found (small and indexed objects alike).
TEST(Json, MemberLookupAndPositionsAgreeInSmallAndLargeObjects) {
    for (int members : {3, 17, 1000}) {
        std::string text = "{";
        for (int i = members; i >= 1; --i)
            text += "\"" + std::to_string(i) + "\":[" + std::to_string(i) + "],";
        // The names run down, so position p holds the name members - p: for 3 the order is 3, 2, 1
        // and then this second "1". The count is therefore members + 1.
        text += "\"1\":\"second\"}";
        std::shared_ptr<const JsonDocument> doc;
        const JsonValue root = parsed(text, doc);
        ASSERT_EQ(root.count(), size_t(members) + 1);
        size_t position = 0;
        for (const JsonValue member : root) {
            EXPECT_EQ(member.key(), root.at(position).key());
            // The last member is left out, since looking up its name gives the earlier "1", an
            // array, and not this string.
            if (position < size_t(members)) {
                EXPECT_EQ(member.key(), std::to_string(members - int(position)));
                EXPECT_EQ(root[member.key()][0].text(), member[0].text()) << member.key();
            }
            ++position;
        }
        EXPECT_TRUE(root["1"].isArray()) << members;
        EXPECT_FALSE(root["0"].exists());
        EXPECT_FALSE(root[std::to_string(members + 1)].exists());
    }
}

// Large records of one list that name their members alike share one lookup index; a record whose
// names differ in one name, in their order or in their number finds its own members all the same.
TEST(Json, LargeRecordsOfOneListFindTheirOwnMembers) {
    std::vector<std::string> alike;
    for (int i = 0; i < 20; ++i)
        alike.push_back("name" + std::to_string(i));
    std::vector<std::string> reversed(alike.rbegin(), alike.rend()), renamed = alike, longer = alike;
    renamed[7] = "other7";
    longer.push_back("name20");
    // The twenty shared names come again after the variants, so an index wrongly kept from a
    // differing record would show up there.
    const std::vector<std::vector<std::string>> records = {alike,   alike,  reversed, alike,
                                                           renamed, longer, alike};
    std::string text = "[";
    for (size_t r = 0; r < records.size(); ++r) {
        text += r ? ",{" : "{";
        // Every value starts with its record's number, such as "3name5" in record 3, so a value
        // taken from another record can't pass.
        for (size_t m = 0; m < records[r].size(); ++m)
            text += (m ? ",\"" : "\"") + records[r][m] + "\":\"" + std::to_string(r) + records[r][m] + "\"";
        text += "}";
    }
    text += "]";
    std::shared_ptr<const JsonDocument> doc;
    const JsonValue root = parsed(text, doc);
    ASSERT_EQ(root.count(), records.size());
    for (size_t r = 0; r < records.size(); ++r) {
        for (const std::string& name : records[r])
            EXPECT_EQ(root[r][name].text(), std::to_string(r) + name) << r;
        // "other7" is only in record 4, "name7" in all but that one and "name20" only in record 5,
        // so each name is both found and missed.
        for (const char* name : {"other7", "name7", "name20"})
            EXPECT_EQ(root[r][name].exists(), std::count(records[r].begin(), records[r].end(), name) == 1)
                << r << " " << name;
    }
}

TEST(Json, ValuesOutliveTheirParseResultWhileTheDocumentIsHeld) {
    std::shared_ptr<const JsonDocument> doc;
    JsonValue price;
    {
        auto result = JsonDocument::parse(R"([{"price":" N/A "}])");
        // This copy of the pointer is what keeps the tree: result is gone at the end of the block,
        // while price is still read after it.
        doc = result.document;
        price = result.root()[0]["price"];
    }
    EXPECT_EQ(price.text(), " N/A ");
}

// A file read on a worker gives its text and tree, taken once; a tree checked before is kept
// only for the very text it came from; a missing file gives no text, a damaged one no tree.
TEST(JsonFileTask, GivesTheFileTextAndTreeOnce) {
    const TempDir dir;
    const std::string text = R"({"a\"b":[1.50,true,"x\u00e9"],"z":false})";
    const std::string path = dir.path + "/data.json", broken = dir.path + "/broken.json";
    ASSERT_TRUE(Files::writeText(path, text));
    ASSERT_TRUE(Files::writeText(broken, "[1,"));
    const JsonParse checked = JsonDocument::parse(text);
    const JsonParse other = JsonDocument::parse(R"({"z":true})");

    // Three starts that must give the same result: no earlier tree, a tree with the very text of
    // the file, and a tree whose text differs, which must be dropped and the file parsed anew.
    JsonFileTask fresh = JsonFileTask::start(path);
    JsonFileTask kept = JsonFileTask::start(path, checked, text);
    JsonFileTask stale = JsonFileTask::start(path, other, R"({"z":true})");
    EXPECT_TRUE(JsonFileTask().ready()); // nothing to wait for
    for (JsonFileTask* task : {&fresh, &kept, &stale}) {
        ASSERT_TRUE(task->pending());
        // A frame polls until the worker is done; take() then waits for nothing.
        for (int spins = 0; !task->ready() && spins < 5000; ++spins)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_TRUE(task->ready());
        const JsonFileTask::Result result = task->take();
        EXPECT_EQ(result.text, text);
        ASSERT_TRUE(result.parse.ok()) << result.parse.error;
        EXPECT_EQ(result.parse.root()["a\"b"][0].text(), "1.50");
        EXPECT_EQ(result.parse.root()["a\"b"][2].text(), "x\u00e9");
        EXPECT_EQ(result.parse.root()["z"].text(), "false");
        EXPECT_FALSE(task->pending());
        EXPECT_TRUE(task->ready());
        EXPECT_FALSE(task->take().text);
    }
    // Here take() is called without polling, so it must wait for the worker itself. Equal pointers
    // show that the earlier document was reused and not parsed again.
    EXPECT_EQ(JsonFileTask::start(path, checked, text).take().parse.document, checked.document);

    const JsonFileTask::Result missing = JsonFileTask::start(dir.path + "/none.json").take();
    EXPECT_FALSE(missing.text);
    EXPECT_FALSE(missing.parse.ok());
    const JsonFileTask::Result damaged = JsonFileTask::start(broken).take();
    EXPECT_EQ(damaged.text, "[1,");
    EXPECT_FALSE(damaged.parse.ok());
    EXPECT_NE(damaged.parse.error.find("at offset"), std::string::npos);
}

TEST(JsonWriter, EscapesTextsAndKeepsNumbersNumbers) {
    const std::string awkward = "comillas \" barra \\ salto \n tab \t control \x01 ñ €";
    JsonWriter out;
    out.beginObject().key(awkward).string(awkward).key("zero").number(0).key("half").number(2.5);
    // JSON has no NaN, so the writer puts null in its place and the document stays parseable.
    out.key("neg").number(-12).key("nan").number(std::nan("")).key("ok").boolean(true).key("n").null();
    out.key("list").beginArray().string("a").endArray().endObject();
    EXPECT_NE(out.text().find(R"("zero":0,"half":2.5,"neg":-12,"nan":null)"), std::string::npos)
        << out.text();

    std::shared_ptr<const JsonDocument> doc;
    const JsonValue root = parsed(out.text(), doc);
    EXPECT_EQ(root[awkward].text(), awkward);
    EXPECT_EQ(root.at(0).key(), awkward);
    EXPECT_TRUE(root["zero"].isNumber());
    EXPECT_EQ(root["ok"].text(), "true");
    EXPECT_TRUE(root["n"].isNull());
    EXPECT_EQ(root["list"][0].text(), "a");
}
} // namespace
