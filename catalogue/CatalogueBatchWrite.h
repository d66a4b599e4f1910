#pragma once
#include "catalogue/CatalogueDatasets.h"
#include "platform/FileSwitch.h"

#include <array>
#include <future>
#include <optional>
#include <string>

// One batch of the catalogue's files written aside on a worker thread: the frame that starts it
// does not wait for the disk, and the frame after it takes the outcome. The switch and the texts
// must outlive the write; the write is waited for when it is taken or dropped.
class CatalogueBatchWrite {
public:
    CatalogueBatchWrite() = default; // a batch that writes nothing
    // Writes the batch's datasets aside in table order, stopping at the first that fails.
    static CatalogueBatchWrite start(FileSwitch& files, const std::array<std::string, kDatasetCount>& texts,
                                     size_t batch);
    // Waits for the write; the file name that could not be written, or nothing when all were.
    std::optional<std::string> failed();

private:
    std::future<std::optional<std::string>> done_;
};
