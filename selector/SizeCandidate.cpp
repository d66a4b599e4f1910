#include "selector/SizeCandidate.h"

#include "platform/Numbers.h"
#include "selector/SelectorChoices.h"
#include "selector/ToleranceWindow.h"
#include "selector/TyreRecords.h"

#include <unordered_map>

namespace {
// A number read from a text once per walk: the catalogue repeats its widths and diameters over
// and over, and a text always reads as the same number.
class NumbersOfTexts {
public:
    std::optional<long long> width(std::string_view text) {
        const auto [known, fresh] = widths_.try_emplace(text);
        if (fresh) known->second = Numbers::parseInt(text);
        return known->second;
    }
    struct Diameter {
        std::optional<float> mm;
        std::optional<long long> hundredths;
    };
    const Diameter& diameter(std::string_view text) {
        const auto [known, fresh] = diameters_.try_emplace(text);
        if (fresh) {
            known->second.mm = Numbers::parseFloat(text);
            if (known->second.mm) known->second.hundredths = hundredths(*known->second.mm);
        }
        return known->second;
    }

private:
    std::unordered_map<std::string_view, std::optional<long long>> widths_;
    std::unordered_map<std::string_view, Diameter> diameters_;
};
} // namespace

std::vector<SizeCandidate> SizeCandidate::readAll(const JsonValue& tireSelector,
                                                  std::optional<std::string_view> column) {
    std::vector<SizeCandidate> candidates;
    size_t records = 0;
    for (const JsonValue product : tireSelector)
        records += product.count();
    candidates.reserve(records);
    NumbersOfTexts numbers;
    SelectorChoices::forEachSizeRecord(tireSelector, [&](int position, std::string_view id,
                                                         const JsonValue& record) {
        const auto [width, series, ring, diameter, ssr, flag] = TyreRecords::memberTexts<6>(
            record, {"width", "series", "ring", "diameter_mm", "ssr", column.value_or(std::string_view())});
        SizeCandidate candidate;
        candidate.position = position;
        candidate.id = id;
        candidate.record = record;
        candidate.widthText = width;
        candidate.series = series;
        candidate.ring = ring;
        candidate.width = numbers.width(width);
        const auto& read = numbers.diameter(diameter);
        candidate.diameterMm = read.mm;
        candidate.diameter = read.hundredths;
        candidate.ssr = ssr;
        if (column) candidate.classFlag = flag;
        candidates.push_back(candidate);
    });
    return candidates;
}
