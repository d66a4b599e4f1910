#pragma once
#include "platform/core/Json.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

// One size record of the tyre-selector dataset as the tolerance-window comparisons read it. The
// fields are read once per walk of the dataset, however many windows are then compared with it.
struct SizeCandidate {
    int position = 0;                         // the product's position in the dataset, from 0
    std::string_view id;                      // the product id
    JsonValue record;                         // the record itself, for the rows of the sizes found
    std::string_view widthText, series, ring; // the size as the record writes it
    std::optional<long long> width;
    std::optional<float> diameterMm;   // the diameter as read
    std::optional<long long> diameter; // hundredths of a millimetre
    std::string_view ssr;
    std::string_view classFlag; // the chosen vehicle class column, "" when no column applies

    // Whether the width is a whole number and the diameter a finite number.
    bool measured() const { return width && diameter; }

    // Every size record of the dataset, in document order; `column` is the class column to read.
    static std::vector<SizeCandidate> readAll(const JsonValue& tireSelector,
                                              std::optional<std::string_view> column);
    // The size records of the products at positions from..to (exclusive) appended in document
    // order, so that a dataset can be read a part at a time.
    static void readProducts(const JsonValue& tireSelector, std::optional<std::string_view> column,
                             size_t from, size_t to, std::vector<SizeCandidate>& candidates);
};
