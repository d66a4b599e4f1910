/*
 * Shares a file and opens web addresses with launching switched off, then reads the JSON lines log
 * to see what was recorded. SetUp points the log into a new temporary folder, so each test begins
 * without records. Addresses that are not http or https must be refused with a logged error and
 * leave no record.
 */
#include "platform/device/ShareSheet.h"
#include "platform/core/JsonLines.h"
#include "platform/core/Log.h"
#include "platform/device/Browser.h"
#include "platform/device/BrowserLauncher.h"
#include "support/ScopedSetting.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {
class ShareSheetTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/rodavia-share-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        // The state folder is not created here, so recording the first share has to make it.
        log = dir + "/state/shares.jsonl";
        settings.set("RODAVIA_SHARE_LOG", log);
        settings.set("RODAVIA_NO_OPEN", "1");
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string dir, log;
    ScopedSettings settings;
};

TEST_F(ShareSheetTest, SharesAndOpenedAddressesAreRecordedInOrder) {
    ShareSheet::share(dir + "/cotizacion123456.pdf", "RODAVIA", "Cotización");
    // The quotes in the address check that JSON escaping survives the round trip.
    EXPECT_TRUE(Browser::openUrl("https://videos.example.org/v?id=1&t=\"2\""));
    EXPECT_TRUE(Browser::openUrl("HTTP://example.org"));

    const auto records = JsonLines::read(log);
    ASSERT_EQ(records.size(), 3u);
    const JsonValue share = records[0]->root();
    EXPECT_EQ(share["kind"].text(), "share");
    EXPECT_EQ(share["file"].text(), dir + "/cotizacion123456.pdf");
    EXPECT_EQ(share["subject"].text(), "RODAVIA");
    EXPECT_EQ(share["text"].text(), "Cotización");
    EXPECT_EQ(records[1]->root()["kind"].text(), "browser");
    EXPECT_EQ(records[1]->root()["url"].text(), "https://videos.example.org/v?id=1&t=\"2\"");
    EXPECT_EQ(records[2]->root()["url"].text(), "HTTP://example.org");
}

TEST_F(ShareSheetTest, BrowserOpensOnlyWebAddresses) {
    // Near misses count too: a leading space or dash, httpx and a single slash are refused, while
    // upper-case HTTP passes above.
    for (const char* address : {"javascript:alert(1)", "file:///etc/passwd", "ftp://example.org", "",
                                " https://x", "-https://x", "httpx://x", "https:/x"}) {
        Log::Capture capture;
        EXPECT_FALSE(Browser::openUrl(address)) << address;
        EXPECT_TRUE(capture.contains("ERROR: refused to open")) << address;
    }
    EXPECT_TRUE(JsonLines::read(log).empty());
}

TEST_F(ShareSheetTest, NothingIsLaunchedWhenOpeningIsSwitchedOff) {
    // Even a valid address gives false here, since SetUp sets RODAVIA_NO_OPEN.
    EXPECT_FALSE(BrowserLauncher::open("https://example.org"));
}
} // namespace
