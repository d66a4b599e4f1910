#pragma once
#include "catalogue/LoadJSONS.h"

#include <array>
#include <string>
#include <utility>

// The sixteen catalogue datasets in their fixed order: the endpoint group each comes from, whether
// the default content server takes the "?country=" suffix for it, and the store's text and tree
// fields. The sync, the read-back and the logged-in read all walk this one table.
struct CatalogueDataset {
    const char* name;
    const char* group; // "/web/product/" or "/web/tire-selector/"
    bool countrySuffix;
    std::string LoadJSONS::*text;
    JsonTree LoadJSONS::*tree;

    // The storage-folder file name: "/" followed by the dataset name and ".json".
    std::string file() const { return std::string("/") + name + ".json"; }
};

inline constexpr size_t kDatasetCount = 16;
const std::array<CatalogueDataset, kDatasetCount>& catalogueDatasets();
// The three batches of seven, five and four datasets that the saves and reads take, one per frame.
inline constexpr std::pair<size_t, size_t> kCatalogueBatches[] = {{0, 7}, {7, 12}, {12, 16}};
// Progress added after each awaited answer of a full download, in table order (0.25 in all).
float catalogueDownloadStep(size_t index);
// The order in which the texts are parsed into their trees.
const std::array<size_t, kDatasetCount>& catalogueParseOrder();
