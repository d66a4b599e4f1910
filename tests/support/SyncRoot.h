#pragma once
#include "support/ScopedSetting.h"
#include "support/TestApp.h"

#include <filesystem>
#include <map>
#include <string>

// A small content-server root for the scenarios that break things: the sixteen datasets (the
// device holds an "old" version, the server serves a "new" one), a manifest marking every item
// "1" (one guide, one picture, one frame set, one icon, one technology picture), real files for
// all of them, a country list and one seller. The package folder is empty, so every content file
// comes from the server. The package folder and the trusted test CA are set while the root lives.
class SyncRoot {
public:
    explicit SyncRoot(const std::string& folder);

    static constexpr const char* kEmail = "ana@example.org";
    static constexpr const char* kPassword = "Secreta.1";
    static constexpr const char* kSeller = "peru;Ana;1;ana@example.org";

    static std::string datasetText(const std::string& name, const std::string& version);
    // The relative names of every content file the manifest yields for a Peru seller.
    static const std::vector<std::string>& contentFiles();

    // A device that finished a sync with the old catalogue and every content file.
    void oldDevice(TestApp& app) const;
    // The seller's login through the start screen (Perú, e-mail, password, the login button).
    static void logIn(TestApp& app);
    // The update from the menu's update panel, up to the start screen opening again.
    static void askForUpdate(TestApp& app);
    // Every file below the storage folder, by relative name, with its bytes.
    static std::map<std::string, std::string> snapshot(const TestApp& app);

    std::filesystem::path root;
    std::filesystem::path package;

private:
    ScopedSetting packageSetting_;
    ScopedSetting caSetting_;
};
