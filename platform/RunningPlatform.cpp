/*
 * Tells the platform from a setting that must read exactly "android".
 */
#include "platform/RunningPlatform.h"

#include "platform/Settings.h"

namespace RunningPlatform {
bool isAndroid() {
    return Settings::get("RODAVIA_PLATFORM") == "android";
}
} // namespace RunningPlatform
