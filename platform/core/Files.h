#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// File operations on full paths (callers join a folder of Folders with a name beginning "/").
// Nothing here throws: reads give an empty optional and writes false, each with a log line.
// Every write goes to a temporary file in the target's folder (".NAME.tmp-XXXXXX") and is renamed
// into place, so no reader ever sees half a file; a missing parent folder is created first.
// Files are written readable by their owner only (0600) and folders made private (0700). Inside
// the storage folder nothing is written or created through a symbolic link: a link on the way to
// the target (or the target itself) refuses the write with a log line.
namespace Files {
bool exists(const std::string& path);
bool isFolder(const std::string& path);
// A file (or a link to one), not a folder.
bool isFile(const std::string& path);

std::optional<std::string> readText(const std::string& path);
std::optional<std::vector<std::uint8_t>> readBytes(const std::string& path);
// The first `count` bytes of a file, or the whole of a shorter one.
std::optional<std::vector<std::uint8_t>> readHead(const std::string& path, size_t count);

[[nodiscard]] bool writeText(const std::string& path, std::string_view text);
[[nodiscard]] bool writeBytes(const std::string& path, std::span<const std::uint8_t> bytes);

// The first step of a write that must land together with others: the text goes whole into a
// fresh temporary file beside `path`, whose path is returned; nothing at `path` changes yet.
std::optional<std::string> writeAside(const std::string& path, std::string_view text);
// The second step: renames the temporary file over `path`.
[[nodiscard]] bool moveInto(const std::string& temporary, const std::string& path);
// Whether a file name is that of a temporary file the write steps leave behind when stopped.
bool isLeftover(std::string_view fileName);
// Removes every leftover temporary file in the folder and its sub-folders; the number removed.
// Temporary files of writes of this process still under way are kept, so it may run on a worker.
int removeLeftovers(const std::string& folder);

// Whether the name is a symbolic link (looked at without following it).
bool isLink(const std::string& path);
// Removes whatever holds the name without following it: a file, a link (what it points to
// stays) or a folder with everything in it; a missing name counts as removed.
[[nodiscard]] bool removeEntry(const std::string& path);
// Removes one file; a missing file counts as removed.
[[nodiscard]] bool deleteFile(const std::string& path);
// Creates the folder and its missing parents; an existing folder counts as created.
[[nodiscard]] bool createFolder(const std::string& path);
// Creates a folder readable by other apps (the device's shared storage), with the usual mode.
[[nodiscard]] bool createSharedFolder(const std::string& path);
// Removes the folder and everything in it; a missing folder counts as removed.
[[nodiscard]] bool deleteFolder(const std::string& path);
// The names of the folder's entries (files and folders), sorted by bytes; empty when unreadable.
std::vector<std::string> list(const std::string& folder);

// The path of `name` inside `folder`, for names that come from outside input (the content
// server's manifest, catalogue fields). Sub-folders ("llantas346x425/x.png") are allowed;
// an empty or absolute name, a ".." or "." part, a part longer than 255 bytes (no folder
// entry can have that name), a backslash, NUL or any other control character is refused with a
// log line and gives no path.
std::optional<std::string> confined(const std::string& folder, std::string_view name);

// Deletes the storage folder at logout. Acts only when `path` is the configured storage
// folder (Folders::storage()) and is neither empty, "/" nor the home folder; otherwise it
// logs the refusal and deletes nothing.
[[nodiscard]] bool deleteStorageFolder(const std::string& path);
} // namespace Files
