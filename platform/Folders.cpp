/*
 * Resolves the storage, data and package folders from settings, each with a fallback when its
 * setting is absent.
 */
#include "platform/Folders.h"

#include "platform/Settings.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace Folders {
namespace {
std::string home() {
    return Settings::get("HOME", "/tmp");
}

std::string trimmed(std::string path) {
    // The size check keeps a lone "/" from becoming empty; "/srv/data//" becomes "/srv/data".
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}
} // namespace

std::string storage() {
    return trimmed(Settings::get("RODAVIA_STORAGE", home() + "/.local/state/rodavia/storage"));
}

std::string data() {
    return trimmed(Settings::get("RODAVIA_DATA", home() + "/.local/share/rodavia"));
}

std::string package() {
    const std::string set = Settings::get("RODAVIA_PACKAGE");
    if (!set.empty()) return trimmed(set);
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        // Two levels above the executable: /opt/app/bin/tool looks for /opt/app/package, which is
        // taken only if it is a directory.
        const fs::path beside = exe.parent_path().parent_path() / "package";
        if (fs::is_directory(beside, ec)) return beside.string();
    }
#ifdef RODAVIA_DEFAULT_PACKAGE
    return RODAVIA_DEFAULT_PACKAGE;
#else
    return "package";
#endif
}
} // namespace Folders
