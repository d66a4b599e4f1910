#include "platform/core/Files.h"

#include "platform/core/Folders.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <set>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace Files {
namespace {
// The names of the temporary files this process has made and not yet moved into place or removed
// (each name is unique): the removal of leftovers, which may run on a worker while writes go on,
// never takes one of them.
std::mutex temporariesLock;
std::set<std::string> ownTemporaries;

std::string nameOf(const std::string& path) {
    return fs::path(path).filename().string();
}

void forgetTemporary(const std::string& temporary) {
    const std::lock_guard guard(temporariesLock);
    ownTemporaries.erase(nameOf(temporary));
}

// The longest name a folder entry can have on the device's file systems, in bytes.
constexpr size_t kLongestEntryName = 255;
// What a temporary file's name adds to its target's: "." before, ".tmp-XXXXXX" after.
constexpr size_t kTemporaryNameExtra = 12;

std::string describe(const std::error_code& ec) {
    return ec.message();
}
std::string describeErrno() {
    return std::strerror(errno);
}

// Reads into `into` until `count` bytes are there or the file ends; the number read, nothing on
// an error.
std::optional<size_t> readUpTo(int fd, void* into, size_t count) {
    size_t filled = 0;
    while (filled < count) {
        const ssize_t got = ::read(fd, static_cast<char*>(into) + filled, count - filled);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        filled += static_cast<size_t>(got);
    }
    return filled;
}

// Opens a file for reading, with a log line when it cannot be.
int openToRead(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) Log::error("cannot read " + path + ": " + describeErrno());
    return fd;
}

// Reads a whole file into a container sized from the file's length, in one read when the file
// does not change meanwhile; a file that grows while read is still read to its end.
template <typename Container> std::optional<Container> readWhole(const std::string& path) {
    const int fd = openToRead(path);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    const size_t expected =
        ::fstat(fd, &info) == 0 && info.st_size > 0 ? static_cast<size_t>(info.st_size) : 0;
    Container content(expected + 1, 0);
    size_t filled = 0;
    for (;;) {
        const auto got = readUpTo(fd, content.data() + filled, content.size() - filled);
        if (!got) {
            Log::error("cannot read " + path + ": " + describeErrno());
            ::close(fd);
            return std::nullopt;
        }
        filled += *got;
        if (filled < content.size()) break; // the end of the file
        content.resize(content.size() * 2);
    }
    ::close(fd);
    content.resize(filled);
    return content;
}

bool writeAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t put = ::write(fd, data, size);
        if (put < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += put;
        size -= static_cast<size_t>(put);
    }
    return true;
}

// Whether a write to `path` would pass through a symbolic link inside the storage folder: each
// component below the folder (the target included) is looked at without following it. The
// storage folder itself may be a link; that is the device's own set-up.
bool throughLink(const std::string& path) {
    const std::string root = Folders::storage();
    if (root.empty() || !path.starts_with(root + "/")) return false;
    std::string walked = root;
    size_t start = root.size() + 1;
    while (start <= path.size()) {
        const size_t end = std::min(path.find('/', start), path.size());
        if (end > start) {
            walked += "/" + path.substr(start, end - start);
            struct stat info {};
            if (::lstat(walked.c_str(), &info) != 0) return false; // nothing further exists yet
            if (S_ISLNK(info.st_mode)) {
                Log::error("refused to write through the link " + walked);
                return true;
            }
        }
        start = end + 1;
    }
    return false;
}

// Creates the folder and its missing parents with `mode`; an existing folder counts as created.
bool makeFolders(const std::string& path, mode_t mode) {
    if (path.empty() || throughLink(path)) return false;
    if (isFolder(path)) return true;
    std::string prefix;
    size_t start = 0;
    while (start <= path.size()) {
        const size_t end = std::min(path.find('/', start), path.size());
        prefix = path.substr(0, end);
        if (!prefix.empty() && !isFolder(prefix) && ::mkdir(prefix.c_str(), mode) != 0 && errno != EEXIST) {
            Log::error("cannot create folder " + path + ": " + describeErrno());
            return false;
        }
        start = end + 1;
    }
    if (isFolder(path)) return true;
    Log::error("cannot create folder " + path + ": a file holds its name");
    return false;
}

// Writes into a fresh temporary file beside the target; its path, or nothing when it failed.
std::optional<std::string> writeTemporary(const std::string& path, const char* data, size_t size) {
    const fs::path target(path);
    if (target.filename().empty()) {
        Log::error("cannot write " + path + ": not a file name");
        return std::nullopt;
    }
    if (throughLink(path)) return std::nullopt;
    const fs::path folder = target.parent_path();
    if (!folder.empty() && !createFolder(folder.string())) {
        Log::error("cannot write " + path + ": no folder to hold it");
        return std::nullopt;
    }
    // A target name near the longest an entry can have gives its temporary file a shortened one.
    std::string stem = target.filename().string();
    if (stem.size() + kTemporaryNameExtra > kLongestEntryName)
        stem.resize(kLongestEntryName - kTemporaryNameExtra);
    std::string temporary = (folder / ("." + stem + ".tmp-XXXXXX")).string();
    int fd = -1;
    {
        const std::lock_guard guard(temporariesLock);
        fd = ::mkstemp(temporary.data()); // mode 0600
        if (fd >= 0) ownTemporaries.insert(nameOf(temporary));
    }
    if (fd < 0) {
        Log::error("cannot write " + path + ": " + describeErrno());
        return std::nullopt;
    }
    const bool written = writeAll(fd, data, size);
    const std::string writeError = written ? "" : describeErrno();
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        Log::error("cannot write " + path + ": " + (written ? describeErrno() : writeError));
        ::unlink(temporary.c_str());
        forgetTemporary(temporary);
        return std::nullopt;
    }
    return temporary;
}

// Writes into a fresh temporary file beside the target, then renames it over the target.
bool replaceWhole(const std::string& path, const char* data, size_t size) {
    const auto temporary = writeTemporary(path, data, size);
    return temporary && moveInto(*temporary, path);
}

std::optional<std::string> refuse(std::string_view name, const char* why) {
    std::string shown;
    for (unsigned char c : name)
        shown += c < 0x20 || c == 0x7f ? '?' : static_cast<char>(c);
    Log::error("refused file name \"" + shown + "\": " + why);
    return std::nullopt;
}

// Why a relative name's parts cannot all be names of folder entries, or nothing when they can:
// ".." climbs out, "." names the folder itself, and a part over 255 bytes can never be written.
const char* unwritablePart(std::string_view name) {
    size_t start = 0;
    while (start <= name.size()) {
        const size_t end = std::min(name.find('/', start), name.size());
        const std::string_view part = name.substr(start, end - start);
        if (part == "..") return "\"..\" in name";
        if (part == ".") return "\".\" in name";
        if (part.size() > kLongestEntryName) return "a part of the name is longer than 255 bytes";
        start = end + 1;
    }
    return nullptr;
}

std::string normalised(const std::string& path) {
    std::error_code ec;
    fs::path full = fs::weakly_canonical(fs::absolute(path, ec), ec);
    if (ec) full = fs::path(path).lexically_normal();
    std::string text = full.string();
    while (text.size() > 1 && text.back() == '/')
        text.pop_back();
    return text;
}
} // namespace

bool exists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::exists(path, ec);
}

bool isFolder(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_directory(path, ec);
}

bool isFile(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec);
}

std::optional<std::string> readText(const std::string& path) {
    return readWhole<std::string>(path);
}

std::optional<std::vector<std::uint8_t>> readBytes(const std::string& path) {
    return readWhole<std::vector<std::uint8_t>>(path);
}

std::optional<std::vector<std::uint8_t>> readHead(const std::string& path, size_t count) {
    const int fd = openToRead(path);
    if (fd < 0) return std::nullopt;
    std::vector<std::uint8_t> head(count);
    const auto got = readUpTo(fd, head.data(), count);
    if (!got) Log::error("cannot read " + path + ": " + describeErrno());
    ::close(fd);
    if (!got) return std::nullopt;
    head.resize(*got);
    return head;
}

bool writeText(const std::string& path, std::string_view text) {
    return replaceWhole(path, text.data(), text.size());
}

bool writeBytes(const std::string& path, std::span<const std::uint8_t> bytes) {
    return replaceWhole(path, reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

std::optional<std::string> writeAside(const std::string& path, std::string_view text) {
    return writeTemporary(path, text.data(), text.size());
}

bool moveInto(const std::string& temporary, const std::string& path) {
    if (throughLink(path) || ::rename(temporary.c_str(), path.c_str()) != 0) {
        Log::error("cannot write " + path + ": " + describeErrno());
        ::unlink(temporary.c_str());
        forgetTemporary(temporary);
        return false;
    }
    forgetTemporary(temporary);
    return true;
}

bool isLeftover(std::string_view fileName) {
    const size_t mark = fileName.rfind(".tmp-");
    return fileName.size() > 1 && fileName.front() == '.' && mark != std::string_view::npos && mark > 1;
}

int removeLeftovers(const std::string& folder) {
    std::vector<fs::path> leftovers;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec) && isLeftover(it->path().filename().string()))
            leftovers.push_back(it->path());
    int removed = 0;
    for (const auto& path : leftovers) {
        const std::lock_guard guard(temporariesLock);
        if (!ownTemporaries.contains(path.filename().string())) removed += fs::remove(path, ec) ? 1 : 0;
    }
    return removed;
}

bool isLink(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_symlink(path, ec);
}

bool removeEntry(const std::string& path) {
    std::error_code ec;
    if (path.empty()) return false;
    fs::remove_all(path, ec); // a link is removed itself, never followed
    if (ec) Log::error("cannot remove " + path + ": " + describe(ec));
    return !ec;
}

bool deleteFile(const std::string& path) {
    std::error_code ec;
    if (isFolder(path)) {
        Log::error("cannot delete " + path + ": it is a folder");
        return false;
    }
    fs::remove(path, ec);
    if (ec) Log::error("cannot delete " + path + ": " + describe(ec));
    return !ec;
}

bool createFolder(const std::string& path) {
    return makeFolders(path, 0700);
}

bool createSharedFolder(const std::string& path) {
    return makeFolders(path, 0777); // less the process's umask, as other apps expect
}

bool deleteFolder(const std::string& path) {
    std::error_code ec;
    if (path.empty()) return false;
    fs::remove_all(path, ec);
    if (ec) Log::error("cannot delete folder " + path + ": " + describe(ec));
    return !ec;
}

std::vector<std::string> list(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        names.push_back(it->path().filename().string());
    if (ec) Log::error("cannot list " + folder + ": " + describe(ec));
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<std::string> confined(const std::string& folder, std::string_view name) {
    if (name.empty()) return refuse(name, "empty name");
    if (name.front() == '/') return refuse(name, "absolute name");
    for (unsigned char c : name) {
        if (c == '\\') return refuse(name, "backslash in name");
        if (c < 0x20 || c == 0x7f) return refuse(name, "control character in name");
    }
    if (const char* why = unwritablePart(name)) return refuse(name, why);
    return folder + "/" + std::string(name);
}

bool deleteStorageFolder(const std::string& path) {
    const std::string target = normalised(path);
    const std::string home = normalised(Settings::get("HOME", "/"));
    const bool holdsHome = target == "/" || target == home || home.starts_with(target + "/");
    if (path.empty() || holdsHome || target != normalised(Folders::storage())) {
        Log::error("refused to delete folder \"" + path + "\": not the storage folder");
        return false;
    }
    return deleteFolder(path);
}
} // namespace Files
