/*
 * Takes the shared folder from its setting, or else from a default that depends on the platform,
 * and trims the end of the path.
 */
#include "platform/device/SharedStorage.h"

#include "platform/core/Folders.h"
#include "platform/core/Settings.h"
#include "platform/device/RunningPlatform.h"

namespace SharedStorage {
std::string folder() {
    const std::string fallback = RunningPlatform::isAndroid() ? std::string("/mnt/sdcard/approdavia")
                                                              : Folders::data() + "/approdavia";
    std::string path = Settings::get("RODAVIA_SHARED_STORAGE", fallback);
    // Stopping at one character keeps the root "/" intact, while "/a//" becomes "/a".
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}
} // namespace SharedStorage
