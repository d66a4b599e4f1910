#pragma once
#include <string>

// The device's shared-storage folder of the app: the folder named by the setting
// RODAVIA_SHARED_STORAGE, else "/mnt/sdcard/approdavia" on Android and the data folder followed by
// "/approdavia" elsewhere, so a desktop run never touches "/mnt/sdcard". No trailing separator.
namespace SharedStorage {
std::string folder();
} // namespace SharedStorage
