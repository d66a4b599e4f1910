#pragma once
#include "platform/core/Json.h"
#include "platform/core/JsonFileTask.h"

#include <array>
#include <cstddef>
#include <string>

// The sixteen catalogue files read back from the device and parsed on workers, one read per
// dataset. The answers of a full download, as checked, are kept until then: a file that holds the
// very text checked keeps the tree parsed from it instead of being parsed again.
class CatalogueReads {
public:
    // Keeps the tree checked from a dataset's answer, for the read after the save.
    void keepTree(size_t dataset, JsonParse tree) { checkedTrees_[dataset] = std::move(tree); }
    // Keeps the texts the trees were checked from, once they are saved.
    void keepTexts(std::array<std::string, 16> texts) { checkedTexts_ = std::move(texts); }
    // Starts reading and parsing the dataset's file on a worker; false (with a log line) when the
    // file is missing.
    bool start(size_t dataset);
    // Whether every read started has finished, so take() and drop() wait for nothing.
    bool ready() const;
    // Waits for the read and takes its text and tree into `text` and `tree`; false (with a log
    // line) when the file could not be read (nothing is taken) or is not JSON.
    bool take(size_t dataset, std::string& text, JsonParse& tree);
    // Waits for the reads still running, and forgets them and what was kept.
    void drop();

private:
    std::array<JsonParse, 16> checkedTrees_;
    std::array<std::string, 16> checkedTexts_;
    std::array<JsonFileTask, 16> reads_;
};
