#pragma once
#include <string>

// The device's shared-storage folder of the app: "/mnt/sdcard/approdavia", or the folder named by
// the setting RODAVIA_SHARED_STORAGE (tests and desktop runs point it at a folder they own).
// No trailing separator.
namespace SharedStorage {
std::string folder();
} // namespace SharedStorage
