/*
 * Runs a batch's writes as one background task, whose future carries the outcome back to the
 * caller.
 */
#include "catalogue/CatalogueBatchWrite.h"

#include "platform/core/Finished.h"

CatalogueBatchWrite CatalogueBatchWrite::start(FileSwitch& files,
                                               const std::array<std::string, kDatasetCount>& texts,
                                               size_t batch) {
    CatalogueBatchWrite write;
    // The explicit policy forces a separate thread; the default one may defer the work until
    // get().
    write.done_ = std::async(std::launch::async, [&files, &texts, batch]() -> std::optional<std::string> {
        const auto& datasets = catalogueDatasets();
        for (size_t i = kCatalogueBatches[batch].first; i < kCatalogueBatches[batch].second; ++i)
            if (!files.writeAside(datasets[i].file(), texts[i])) return datasets[i].file();
        return std::nullopt;
    });
    return write;
}

bool CatalogueBatchWrite::ready() const {
    return !done_.valid() || finished(done_);
}

std::optional<std::string> CatalogueBatchWrite::failed() {
    // get() empties the future, so a second call returns nothing even after a failure.
    return done_.valid() ? done_.get() : std::nullopt;
}
