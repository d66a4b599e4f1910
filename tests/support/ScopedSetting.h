#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Sets an environment setting (or clears it, with no value) for as long as the guard lives, and
// puts back what the setting held before, so that no test leaves a setting to the next one.
class ScopedSetting {
public:
    ScopedSetting(std::string name, std::optional<std::string> value);
    // Keeps the setting as it is; whatever the test sets it to is undone at the end.
    explicit ScopedSetting(std::string name);
    ~ScopedSetting();
    ScopedSetting(const ScopedSetting&) = delete;
    ScopedSetting& operator=(const ScopedSetting&) = delete;

private:
    std::string name_;
    std::optional<std::string> before_;
};

// Guards set one after another (a fixture's folders, the app's settings), undone in the reverse
// order when the group ends.
class ScopedSettings {
public:
    ScopedSettings() = default;
    ~ScopedSettings();
    ScopedSettings(const ScopedSettings&) = delete;
    ScopedSettings& operator=(const ScopedSettings&) = delete;

    void set(std::string name, std::optional<std::string> value);
    void keep(std::string name);

private:
    std::vector<std::unique_ptr<ScopedSetting>> guards_;
};
