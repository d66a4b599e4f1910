#pragma once
#include <string>
#include <string_view>
#include <vector>

// Several files of one folder replaced as one step, even when the app is killed half-way: the
// new texts first go whole into temporary files beside their targets (one at a time, so the work
// can be spread over frames), then a small record naming each temporary file and its target is
// written, then the temporary files are renamed into place and the record is removed. A start
// that finds a record finishes the renames before anything is read, so a reader sees either the
// whole earlier set or the whole new one.
class FileSwitch {
public:
    // The record's file name in the folder.
    static constexpr const char* kRecord = "/cambioArchivos.txt";

    explicit FileSwitch(std::string folder) : folder_(std::move(folder)) {}
    ~FileSwitch() { discard(); }
    FileSwitch(const FileSwitch&) = delete;
    FileSwitch& operator=(const FileSwitch&) = delete;

    // Writes the text of `name` (a file name beginning with "/") aside; false when it failed.
    [[nodiscard]] bool writeAside(const std::string& name, std::string_view text);
    // Writes the record, renames every file written aside into place, removes the record.
    [[nodiscard]] bool commit();
    // Removes the files written aside that were not committed; nothing at their targets changes.
    void discard();

    // Finishes a switch whose record the folder holds (a kill came after the record was
    // written); nothing when there is none. A record that names anything but temporary files of
    // its own folder is removed without renaming. True when no record is left.
    static bool finishPending(const std::string& folder);

private:
    struct Entry {
        std::string temporary; // file names inside the folder, without "/"
        std::string target;
    };
    static bool renameAll(const std::string& folder, const std::vector<Entry>& entries);

    std::string folder_;
    std::vector<Entry> entries_;
};
