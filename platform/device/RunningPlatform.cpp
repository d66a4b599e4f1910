/*
 * Asks the environment at each call; only the exact text "android" matches.
 */
#include "platform/device/RunningPlatform.h"

#include "platform/core/Settings.h"

namespace RunningPlatform {
bool isAndroid() {
    return Settings::get("RODAVIA_PLATFORM") == "android";
}
} // namespace RunningPlatform
