/*
 * Checks the analytics log by writing events to a file in a temporary folder, then reading them
 * back both as raw text and as parsed events. The fixture gives each test its own folder and
 * removes it afterwards.
 */
#include "platform/device/Analytics.h"
#include "platform/core/Files.h"
#include "platform/core/JsonLines.h"
#include "support/ScopedSetting.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {
class AnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A writable array, because mkdtemp replaces the six X characters in place.
        char pattern[] = "/tmp/rodavia-analytics-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        // Only the outer folder exists here, so the first event also relies on the logger creating
        // "state".
        path = dir + "/state/analytics.jsonl";
        settings.set("RODAVIA_ANALYTICS", path);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string dir, path;
    ScopedSettings settings;
};

TEST_F(AnalyticsTest, EventsAreAppendedAsJsonLinesThatKeepValueTypes) {
    const AnalyticsParams seller = {{"country", std::string("peru")},
                                    {"name", std::string("Ana \"la\" Pérez")},
                                    {"email", std::string("ana@example.org")}};
    AnalyticsParams quotation = seller;
    // A whole-valued double: the file holds it as 0 without a decimal point, and it must still
    // read back equal to 0.0.
    quotation.emplace_back("cotizacion", 0.0);
    Analytics::logEvent("loginUser", seller);
    Analytics::logEvent("Veltrano Sport", quotation);
    // The text "0" beside a number: it must come back as a string, not as a numeric zero.
    Analytics::logEvent("TireSelector", {{"ratio", 2.5}, {"code", std::string("0")}});

    const auto text = Files::readText(path);
    ASSERT_TRUE(text);
    EXPECT_NE(text->find(R"({"event":"loginUser","params":{"country":"peru","name":"Ana \"la\" Pérez",)"),
              std::string::npos)
        << *text;
    EXPECT_NE(text->find(R"("cotizacion":0}})"), std::string::npos) << *text;

    const auto events = Analytics::readAll(path);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].name, "loginUser");
    EXPECT_EQ(events[0].params, seller);
    EXPECT_EQ(events[1].params, quotation);
    EXPECT_EQ(events[2].params, (AnalyticsParams{{"ratio", 2.5}, {"code", std::string("0")}}));
}

// Nothing is logged in this test, so neither the file nor its "state" folder was made by the
// fixture.
TEST_F(AnalyticsTest, AMissingFileHoldsNoEvents) {
    EXPECT_TRUE(Analytics::readAll(path).empty());
}
} // namespace
