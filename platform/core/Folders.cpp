#include "platform/core/Folders.h"

#include "platform/core/Settings.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace Folders {
namespace {
std::string home() {
    return Settings::get("HOME", "/tmp");
}

std::string trimmed(std::string path) {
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

// The package folder ships beside the program, as bin/../package: in the build tree
// (build/bin/rodavia and build/package) as in an installed tree.
std::string package() {
    const std::string set = Settings::get("RODAVIA_PACKAGE");
    if (!set.empty()) return trimmed(set);
    // The program does not move while it runs: its folder is looked up once.
    static const std::string beside = [] {
        std::error_code ec;
        const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
        return ec ? std::string("package") : (exe.parent_path().parent_path() / "package").string();
    }();
    return beside;
}
} // namespace Folders
