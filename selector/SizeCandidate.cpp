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
    // The diameter in hundredths of a millimetre.
    std::optional<long long> diameter(std::string_view text) {
        const auto [known, fresh] = diameters_.try_emplace(text);
        if (fresh)
            if (const auto value = Numbers::parseFloat(text)) known->second = hundredths(*value);
        return known->second;
    }

private:
    std::unordered_map<std::string_view, std::optional<long long>> widths_, diameters_;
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
    SelectorChoices::forEachSizeRecord(
        tireSelector, [&](int position, std::string_view id, const JsonValue& record) {
            const auto [width, diameter, ssr, ring, flag] = TyreRecords::memberTexts<5>(
                record, {"width", "diameter_mm", "ssr", "ring", column.value_or(std::string_view())});
            SizeCandidate candidate;
            candidate.position = position;
            candidate.id = id;
            candidate.record = record;
            candidate.width = numbers.width(width);
            candidate.diameter = numbers.diameter(diameter);
            candidate.ssr = ssr;
            candidate.ring = ring;
            if (column) candidate.classFlag = flag;
            candidates.push_back(candidate);
        });
    return candidates;
}
