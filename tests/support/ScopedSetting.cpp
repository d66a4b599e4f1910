/*
 * Changes environment variables through guards that remember the earlier state and write it back
 * when destroyed. The group owns its guards and releases them newest first.
 */
#include "support/ScopedSetting.h"

#include <cstdlib>
#include <utility>

namespace {
void put(const std::string& name, const std::optional<std::string>& value) {
    if (value)
        ::setenv(name.c_str(), value->c_str(), 1);
    else
        ::unsetenv(name.c_str());
}
} // namespace

ScopedSetting::ScopedSetting(std::string name, std::optional<std::string> value) : name_(std::move(name)) {
    // Copied before `put`, which may invalidate the pointer. A variable that was not set leaves
    // `before_` empty, so the destructor unsets it again.
    if (const char* held = std::getenv(name_.c_str())) before_ = held;
    put(name_, value);
}

ScopedSetting::ScopedSetting(std::string name) : name_(std::move(name)) {
    if (const char* held = std::getenv(name_.c_str())) before_ = held;
}

ScopedSetting::~ScopedSetting() {
    put(name_, before_);
}

ScopedSettings::~ScopedSettings() {
    // If one name was set twice, the newer guard holds the older guard's value and must be undone
    // first.
    while (!guards_.empty())
        guards_.pop_back();
}

void ScopedSettings::set(std::string name, std::optional<std::string> value) {
    guards_.push_back(std::make_unique<ScopedSetting>(std::move(name), std::move(value)));
}

void ScopedSettings::keep(std::string name) {
    guards_.push_back(std::make_unique<ScopedSetting>(std::move(name)));
}
