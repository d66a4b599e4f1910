#include "catalogue/ProductIndex.h"

#include <gtest/gtest.h>

#include <span>
#include <string>

namespace {
// Ids as numbers and texts: 7 twice and once as the text "7"; "07" and 7.0 read as the number 7
// but are other texts; one record without an id.
constexpr const char* kProducts = R"([
{"id":7,"design":"a"},
{"id":"07","design":"b"},
{"id":3,"design":"c"},
{"id":"7","design":"d"},
{"design":"e"},
{"id":7.0,"design":"f"},
{"id":7,"design":"g"}])";

std::string designs(std::span<const JsonValue> records) {
    std::string joined;
    for (const JsonValue& record : records)
        joined += record["design"].text();
    return joined;
}

TEST(ProductIndex, KeepsEveryRecordOfAnIdInDocumentOrder) {
    const auto products = JsonDocument::parse(kProducts);
    const ProductIndex index(products.root());
    struct Case {
        const char* id;
        const char *every, *first, *last;
    };
    const Case cases[] = {
        {"7", "adg", "a", "g"}, {"07", "b", "b", "b"}, {"7.0", "f", "f", "f"},
        {"3", "c", "c", "c"},   {"", "e", "e", "e"},   {"8", "", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(designs(index.records(c.id)), c.every) << c.id;
        EXPECT_EQ(index.first(c.id)["design"].text(), c.first) << c.id;
        EXPECT_EQ(index.last(c.id)["design"].text(), c.last) << c.id;
    }
    // By number, the first record whose id reads as it, a text or a JSON number.
    EXPECT_EQ(index.firstWithNumber(7)["design"].text(), "a");
    EXPECT_EQ(index.firstWithNumber(3)["design"].text(), "c");
    EXPECT_FALSE(index.firstWithNumber(8));
}

TEST(ProductIndex, TheKeptIndexFollowsTheTreeItWasAskedFor) {
    auto tree = JsonDocument::parse(R"([{"id":1,"design":"old"}])");
    EXPECT_EQ(ProductIndex::of(tree).last("1")["design"].text(), "old");
    const auto other = JsonDocument::parse(R"([{"id":1,"design":"other"}])");
    EXPECT_EQ(ProductIndex::of(other).last("1")["design"].text(), "other");
    EXPECT_EQ(ProductIndex::of(tree).last("1")["design"].text(), "old");
    // A catalogue update drops the old tree and parses a new one in its place.
    tree = {};
    tree = JsonDocument::parse(R"([{"id":1,"design":"new"},{"id":2,"design":"two"}])");
    EXPECT_EQ(ProductIndex::of(tree).last("1")["design"].text(), "new");
    EXPECT_EQ(ProductIndex::of(tree).last("2")["design"].text(), "two");
    EXPECT_TRUE(ProductIndex::of(JsonParse{}).records("1").empty());
}
} // namespace
