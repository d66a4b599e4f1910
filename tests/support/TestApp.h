#pragma once
#include "platform/device/Analytics.h"
#include "platform/drivers/ScriptDriver.h"
#include "platform/engine/Engine.h"
#include "support/ScopedSetting.h"

#include <memory>
#include <string>
#include <vector>

// The whole app, headless on a virtual clock, with a fresh temporary storage folder, a data folder
// holding the packaged content asset archive, and its own analytics and share logs. The content server
// address points at a closed port unless a test sets RODAVIA_SERVER before start(). Process-wide saved state
// and flags start cleared and are cleared again at the end; every setting the app reads is put back
// as it was before, including those a test sets while the app lives.
class TestApp {
public:
    TestApp();
    ~TestApp();
    TestApp(const TestApp&) = delete;
    TestApp& operator=(const TestApp&) = delete;

    // Registers the app's screens (and any extra ones given before) and opens the first screen.
    void start(const std::string& screen = "LoadJSON");
    void frames(int count) { driver->frames(count); }

    std::string file(const std::string& name) const { return storage + name; }
    // Makes the storage folder that of a device which finished a first sync with the sample
    // catalogue (the seller's country variants where the sample has them) and an empty
    // manifest copy, for the seller data string given. False when a file could not be written.
    bool sampleSellerDevice(const std::string& sellerData = "peru;Ana Quispe;1;ana@example.org");
    // The driver path from a named holder to an object inside it by active-child numbers
    // ("Llantas>>#2>>#1>>#3"), so that a test presses a row or card it holds through the screen.
    static std::string pathTo(const SceneObject& holder, const SceneObject& target);
    std::vector<AnalyticsEvent> analytics() const { return Analytics::readAll(folder + "/analytics.jsonl"); }

    ScopedSettings settings; // undone after everything below is gone
    std::string folder;      // the temporary folder holding everything below
    std::string storage;     // the storage folder
    std::unique_ptr<Engine> engine;
    // Acts as a seller would: scrolls a control into view before pressing it.
    std::unique_ptr<ScriptDriver> driver;
};
