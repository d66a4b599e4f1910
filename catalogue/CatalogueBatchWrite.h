#pragma once
#include "catalogue/CatalogueDatasets.h"
#include "platform/core/FileSwitch.h"

#include <array>
#include <future>
#include <optional>
#include <string>

// One batch of the catalogue's files written aside on a worker thread: the frame that starts it
// does not wait for the disk, and a later frame that finds it done takes the outcome. The switch
// and the texts must outlive the write; a write dropped unfinished is waited for.
class CatalogueBatchWrite {
public:
    CatalogueBatchWrite() = default; // a batch that writes nothing
    // Writes the batch's datasets aside in table order, stopping at the first that fails.
    static CatalogueBatchWrite start(FileSwitch& files, const std::array<std::string, kDatasetCount>& texts,
                                     size_t batch);
    // Whether the write has finished (or there is none), so failed() waits for nothing.
    bool ready() const;
    // The file name that could not be written, or nothing when all were (waits for the write).
    std::optional<std::string> failed();

private:
    std::future<std::optional<std::string>> done_;
};
