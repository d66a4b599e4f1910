/*
 * Ties each dataset name to its endpoint group and store fields in one fixed table, and gives the
 * parse order and the progress steps that refer to it by row number. The batches use row numbers
 * too, so moving a row silently changes what all of these select. The tables are built on first
 * use and then shared by every caller.
 */
#include "catalogue/CatalogueDatasets.h"

namespace {
constexpr const char* kProduct = "/web/product/";
constexpr const char* kSelector = "/web/tire-selector/";
} // namespace

const std::array<CatalogueDataset, kDatasetCount>& catalogueDatasets() {
    using S = LoadJSONS;
    // Fewer than sixteen rows would still compile, leaving null names that file() cannot turn into
    // a string.
    static const std::array<CatalogueDataset, kDatasetCount> table = {{
        {"appdatabook", kProduct, true, &S::jsonStringDatabook, &S::itemDataDatabook},
        {"appwidths", kProduct, false, &S::jsonStringWidths, &S::itemDataWidths},
        {"appseries", kProduct, false, &S::jsonStringSeries, &S::itemDataSeries},
        {"apprings", kProduct, false, &S::jsonStringRings, &S::itemDataRings},
        {"apptireselector", kSelector, true, &S::jsonStringTireSelector, &S::itemDataTireSelector},
        {"appsegments", kSelector, false, &S::jsonStringSegments, &S::itemDataSegments},
        {"appproducts", kSelector, false, &S::jsonStringProducts, &S::itemDataProducts},
        {"apputqgs", kProduct, false, &S::jsonStringUTQGS, &S::itemDataUTQGS},
        {"appicons", kProduct, false, &S::jsonStringIcons, &S::itemDataIcons},
        {"apptechnologies", kProduct, false, &S::jsonStringTechnologies, &S::itemDataTechnologies},
        {"appcharacteristics", kProduct, false, &S::jsonStringCharacteristics, &S::itemDataCharacteristics},
        {"appbenefits", kProduct, false, &S::jsonStringBenefits, &S::itemDataBenefits},
        {"appvehiclebrands", kSelector, false, &S::jsonStringVehicleBrands, &S::itemDataVehicleBrands},
        {"appvehiclemodels", kSelector, false, &S::jsonStringVehicleModels, &S::itemDataVehicleModels},
        {"appvehicleversions", kSelector, false, &S::jsonStringVehicleVersions, &S::itemDataVehicleVersions},
        {"appparams", kSelector, false, &S::jsonStringParams, &S::itemDataParams},
    }};
    return table;
}

// A permutation of the table's rows: after products (row 6) come benefits (11) and characteristics
// (10), and only then rows 7, 8 and 9.
const std::array<size_t, kDatasetCount>& catalogueParseOrder() {
    // databook, widths, series, rings, tireselector, segments, products, benefits, characteristics,
    // utqgs, icons, technologies, vehicle brands, vehicle models, vehicle versions, params
    static const std::array<size_t, kDatasetCount> order = {0,  1, 2, 3, 4,  5,  6,  11,
                                                            10, 7, 8, 9, 12, 13, 14, 15};
    return order;
}

float catalogueDownloadStep(size_t index) {
    // Rows 0 to 6 add 0.14 together, and 0.06 and 0.05 bring the sum to 0.25. Rows 11 and 15 close
    // the second and third batches, whose other rows add nothing.
    if (index < 7) return 0.02f;
    if (index == 11) return 0.06f;
    if (index == 15) return 0.05f;
    return 0.0f;
}
