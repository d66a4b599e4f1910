/*
 * Appends records to a text file as single lines and reads them back as one parsed document per
 * line.
 */
#include "platform/core/JsonLines.h"

#include "platform/core/Files.h"
#include "platform/core/Log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace JsonLines {
bool append(const std::string& path, std::string_view line) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    if (!folder.empty() && !Files::createFolder(folder)) return false;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) {
        Log::error("cannot append to " + path + ": " + std::strerror(errno));
        return false;
    }
    // Text and line break go out in one write on an O_APPEND descriptor, so another append cannot
    // land between them. The line must hold no raw line break, since read() would split it there.
    std::string whole(line);
    whole += '\n';
    ssize_t put;
    do {
        put = ::write(fd, whole.data(), whole.size());
    } while (put < 0 && errno == EINTR);
    const bool written = put == static_cast<ssize_t>(whole.size());
    if (!written) Log::error("cannot append to " + path + ": " + std::strerror(errno));
    ::close(fd);
    return written;
}

std::vector<std::shared_ptr<const JsonDocument>> read(const std::string& path) {
    std::vector<std::shared_ptr<const JsonDocument>> records;
    if (!Files::exists(path)) return records;
    const auto text = Files::readText(path);
    if (!text) return records;
    std::string_view rest = *text;
    while (!rest.empty()) {
        // A last line without a break makes find() return npos, cut here to the rest's size. For
        // "a\nb" the first pass takes 1 byte and drops 2; the second takes 1 and drops min(2, 1) =
        // 1, which ends the loop.
        const size_t end = std::min(rest.find('\n'), rest.size());
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        if (line.empty()) continue;
        auto parsed = JsonDocument::parse(line);
        if (parsed.ok())
            records.push_back(std::move(parsed.document));
        else
            Log::error("skipped a damaged line of " + path + ": " + parsed.error);
    }
    return records;
}
} // namespace JsonLines
