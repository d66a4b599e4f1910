/*
 * Replaces several files of one folder through temporary files and a record of the renames still
 * to do. Each text is written aside and remembered as a pair of names; commit() saves the pairs as
 * lines of temporary name, tab, target, then renames them. After a restart, finishPending() reads
 * those lines back, checks them and runs the same renames.
 */
#include "platform/core/FileSwitch.h"

#include "platform/core/Files.h"
#include "platform/core/Log.h"

#include <filesystem>

namespace {
std::string fileName(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

// A plain file name: no folder part and no control character.
bool plainName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (unsigned char c : name)
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7f) return false;
    return true;
}

// The record names temporary files of its own targets only (".TARGET.tmp-XXXXXX").
bool soundEntry(std::string_view temporary, std::string_view target) {
    // For the target "a.txt", ".a.txt.tmp-Q1w2E3" passes; beside the target "b.txt" the same name
    // fails on its prefix.
    return plainName(temporary) && plainName(target) && Files::isLeftover(temporary) &&
           temporary.starts_with("." + std::string(target) + ".tmp-");
}
} // namespace

bool FileSwitch::writeAside(const std::string& name, std::string_view text) {
    const auto temporary = Files::writeAside(folder_ + name, text);
    if (!temporary) return false;
    // Bare names are kept, without the folder; renameAll() and discard() put the folder back in
    // front.
    entries_.push_back({fileName(*temporary), fileName(folder_ + name)});
    return true;
}

bool FileSwitch::commit() {
    std::string record;
    for (const auto& entry : entries_)
        record += entry.temporary + "\t" + entry.target + "\n";
    // No target has changed before this write succeeds, so on failure the temporary files can
    // simply be dropped.
    if (!Files::writeText(folder_ + kRecord, record)) {
        Log::error("could not write the switch record; the earlier files stay");
        discard();
        return false;
    }
    const bool renamed = renameAll(folder_, entries_);
    // With the list empty, the discard() in the destructor finds nothing to remove.
    entries_.clear();
    // The record goes after the renames: a kill between them leaves it for finishPending() to act
    // on.
    if (!Files::deleteFile(folder_ + kRecord)) Log::error("could not remove the switch record");
    return renamed;
}

void FileSwitch::discard() {
    for (const auto& entry : entries_)
        if (!Files::deleteFile(folder_ + "/" + entry.temporary))
            Log::error("could not remove " + entry.temporary);
    entries_.clear();
}

bool FileSwitch::renameAll(const std::string& folder, const std::vector<Entry>& entries) {
    // One failed entry does not stop the others: the move stands to the left of `&&`, so it still
    // runs once `all` is false.
    bool all = true;
    for (const auto& entry : entries) {
        const std::string temporary = folder + "/" + entry.temporary;
        // A link in a temporary file's place is not the app's: it is removed, never renamed.
        if (Files::isLink(temporary)) {
            Log::error("refused to rename the link " + entry.temporary);
            if (!Files::removeEntry(temporary)) Log::error("could not remove the link " + entry.temporary);
            all = false;
            continue;
        }
        // A temporary file that is gone was renamed before the kill.
        if (Files::exists(temporary)) all = Files::moveInto(temporary, folder + "/" + entry.target) && all;
    }
    return all;
}

bool FileSwitch::finishPending(const std::string& folder) {
    const std::string record = folder + kRecord;
    if (!Files::exists(record)) return true;
    // Files::deleteFile() refuses a folder, so this case needs removeEntry().
    if (Files::isFolder(record)) {
        Log::error("a switch record that is a folder removed; the earlier files stay");
        return Files::removeEntry(record);
    }
    const std::string text = Files::readText(record).value_or("");
    std::vector<Entry> entries;
    bool sound = true;
    std::string_view rest = text;
    while (!rest.empty()) {
        // A last line without a newline gives npos, which min() cuts to the length of the rest;
        // the cap on `end + 1` below likewise keeps remove_prefix() in range.
        const size_t end = std::min(rest.find('\n'), rest.size());
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        const size_t tab = line.find('\t');
        // Pairs are only collected here and renamed after the loop, so one bad line means no file
        // is renamed.
        if (tab == std::string_view::npos || !soundEntry(line.substr(0, tab), line.substr(tab + 1))) {
            sound = false;
            break;
        }
        entries.push_back({std::string(line.substr(0, tab)), std::string(line.substr(tab + 1))});
    }
    if (sound) {
        Log::info("finishing the switch of " + std::to_string(entries.size()) + " files");
        if (!renameAll(folder, entries)) Log::error("could not finish the switch of every file");
    } else {
        Log::error("damaged switch record removed; the earlier files stay");
    }
    return Files::deleteFile(record);
}
