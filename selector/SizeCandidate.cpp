/*
 * Turns the size records of the dataset into flat candidates whose numbers are already parsed.
 * readAll is the whole-range case of readProducts, which appends, so calls with adjoining ranges
 * build up the same list part by part. Widths and diameters go through a memo local to one call.
 * The candidates hold views of the record texts, so they are usable only while the dataset's text
 * lives.
 */
#include "selector/SizeCandidate.h"

#include "platform/core/Numbers.h"
#include "selector/ToleranceWindow.h"
#include "selector/TyreRecords.h"

#include <algorithm>
#include <unordered_map>

namespace {
// A number read from a text once per walk: the catalogue repeats its widths and diameters over
// and over, and a text always reads as the same number.
class NumbersOfTexts {
public:
    std::optional<long long> width(std::string_view text) {
        // try_emplace leaves a known text untouched, so parsing happens on first sight only; a
        // text that is no number is remembered as empty too.
        const auto [known, fresh] = widths_.try_emplace(text);
        if (fresh) known->second = Numbers::parseInt(text);
        return known->second;
    }
    struct Diameter {
        std::optional<float> mm;
        std::optional<long long> hundredths;
    };
    // The reference stays valid while more texts are added, since an unordered_map does not move
    // its elements when it grows.
    const Diameter& diameter(std::string_view text) {
        const auto [known, fresh] = diameters_.try_emplace(text);
        if (fresh) {
            known->second.mm = Numbers::parseFloat(text);
            // Without a parsed number both fields stay empty; "640" gives 640 mm and 64000
            // hundredths.
            if (known->second.mm) known->second.hundredths = hundredths(*known->second.mm);
        }
        return known->second;
    }

private:
    std::unordered_map<std::string_view, std::optional<long long>> widths_;
    std::unordered_map<std::string_view, Diameter> diameters_;
};
} // namespace

void SizeCandidate::readProducts(const JsonValue& tireSelector, std::optional<std::string_view> column,
                                 size_t from, size_t to, std::vector<SizeCandidate>& candidates) {
    const size_t products = tireSelector.count();
    size_t rest = 0;
    // Counts to the end of the dataset, not to `to`: a first call for products 0 to 10 of 30
    // already makes room for the records of all 30.
    for (size_t p = from; p < products; ++p)
        rest += tireSelector.at(p).count();
    candidates.reserve(candidates.size() + rest); // the later parts fit without moving these
    NumbersOfTexts numbers;
    const TyreRecords::MemberTexts<6> sizeTexts(
        {"width", "series", "ring", "diameter_mm", "ssr", column.value_or(std::string_view())});
    // A `to` past the end is cut to the product count, and an empty range appends nothing.
    for (size_t p = from; p < std::min(to, products); ++p) {
        const JsonValue product = tireSelector.at(p);
        for (const JsonValue record : product) {
            const auto [width, series, ring, diameter, ssr, flag] = sizeTexts(record);
            SizeCandidate candidate;
            candidate.position = static_cast<int>(p);
            candidate.id = product.key();
            candidate.record = record;
            candidate.widthText = width;
            candidate.series = series;
            candidate.ring = ring;
            candidate.width = numbers.width(width);
            const auto& read = numbers.diameter(diameter);
            candidate.diameterMm = read.mm;
            candidate.diameter = read.hundredths;
            candidate.ssr = ssr;
            // Without a column the sixth name is the empty text, so whatever was read under it is
            // dropped and classFlag stays "".
            if (column) candidate.classFlag = flag;
            candidates.push_back(candidate);
        }
    }
}

std::vector<SizeCandidate> SizeCandidate::readAll(const JsonValue& tireSelector,
                                                  std::optional<std::string_view> column) {
    std::vector<SizeCandidate> candidates;
    readProducts(tireSelector, column, 0, tireSelector.count(), candidates);
    return candidates;
}
