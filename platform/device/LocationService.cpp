/*
 * Derives a simulated location state from one setting. start turns the text into a status and
 * coordinates, which are shared by the whole process and stay until the next start or reset.
 */
#include "platform/device/LocationService.h"

#include "platform/core/Numbers.h"
#include "platform/core/Settings.h"

#include <string>

bool LocationService::isEnabledByUser() {
    return !Settings::get("RODAVIA_LOCATION").empty();
}

void LocationService::start() {
    // Counted before the setting is looked at, so failed attempts count too.
    ++starts_;
    const std::string setting = Settings::get("RODAVIA_LOCATION");
    if (setting == "initializing") {
        status_ = Status::Initializing;
        return;
    }
    const size_t comma = setting.find(',');
    // Without a comma the whole text is parsed here, but lon stays empty and the start fails.
    const auto lat = Numbers::parseFloat(std::string_view(setting).substr(0, comma));
    const auto lon = comma == std::string::npos
                         ? std::nullopt
                         : Numbers::parseFloat(std::string_view(setting).substr(comma + 1));
    if (!lat || !lon) {
        status_ = Status::Failed;
        return;
    }
    // Stored only once both parts have parsed, so a failed start leaves the earlier coordinates in
    // place.
    latitude_ = *lat;
    longitude_ = *lon;
    status_ = Status::Running;
}

void LocationService::reset() {
    status_ = Status::Stopped;
    latitude_ = longitude_ = 0;
    starts_ = 0;
}
