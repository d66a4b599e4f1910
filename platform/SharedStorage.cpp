#include "platform/SharedStorage.h"

#include "platform/Settings.h"

namespace SharedStorage {
std::string folder() {
    std::string path = Settings::get("RODAVIA_SHARED_STORAGE", "/mnt/sdcard/approdavia");
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}
} // namespace SharedStorage
