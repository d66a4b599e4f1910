/*
 * Keeps one read slot per dataset: start() launches a read, ready() polls the slots, and take()
 * moves the text and tree out to the caller. A tree kept from a download goes into the read
 * together with its text, and drop() discards both the reads and the kept pairs.
 */
#include "catalogue/CatalogueReads.h"

#include "catalogue/CatalogueDatasets.h"
#include "catalogue/SaveLoad.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"

#include <algorithm>

bool CatalogueReads::start(size_t dataset) {
    const std::string file = catalogueDatasets()[dataset].file();
    const std::string path = SaveLoad::path(file);
    if (!Files::exists(path)) {
        Log::error("missing catalogue file " + file);
        return false;
    }
    // A tree checked at download is used only for the very text it was parsed from.
    reads_[dataset] =
        JsonFileTask::start(path, std::move(checkedTrees_[dataset]), std::move(checkedTexts_[dataset]));
    // A moved-from value is unspecified, so both are reset and a later start() carries no
    // leftovers.
    checkedTrees_[dataset] = {};
    checkedTexts_[dataset] = {};
    return true;
}

bool CatalogueReads::ready() const {
    return std::all_of(reads_.begin(), reads_.end(), [](const JsonFileTask& read) { return read.ready(); });
}

bool CatalogueReads::take(size_t dataset, std::string& text, JsonParse& tree) {
    const CatalogueDataset& named = catalogueDatasets()[dataset];
    JsonFileTask::Result read = reads_[dataset].take();
    if (!read.text) {
        Log::error("missing catalogue file " + named.file());
        return false;
    }
    // Handed over before the parse check: bad JSON still replaces the caller's text and tree,
    // while a missing file leaves them untouched.
    text = std::move(*read.text);
    tree = std::move(read.parse);
    if (!tree.ok()) {
        Log::error(std::string(named.name) + " is not JSON: " + tree.error);
        return false;
    }
    return true;
}

void CatalogueReads::drop() {
    for (auto& read : reads_)
        read.take();
    checkedTrees_ = {};
    checkedTexts_ = {};
}
