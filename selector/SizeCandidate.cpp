#include "selector/SizeCandidate.h"

#include "platform/Numbers.h"
#include "selector/SelectorChoices.h"
#include "selector/ToleranceWindow.h"
#include "selector/TyreRecords.h"

std::vector<SizeCandidate> SizeCandidate::readAll(const JsonValue& tireSelector,
                                                  std::optional<std::string_view> column) {
    std::vector<SizeCandidate> candidates;
    SelectorChoices::forEachSizeRecord(
        tireSelector, [&](int position, std::string_view id, const JsonValue& record) {
            const auto [width, diameter, ssr, ring, flag] = TyreRecords::memberTexts<5>(
                record, {"width", "diameter_mm", "ssr", "ring", column.value_or(std::string_view())});
            SizeCandidate candidate;
            candidate.position = position;
            candidate.id = id;
            candidate.record = record;
            candidate.width = Numbers::parseInt(width);
            if (const auto value = Numbers::parseFloat(diameter)) candidate.diameter = hundredths(*value);
            candidate.ssr = ssr;
            candidate.ring = ring;
            if (column) candidate.classFlag = flag;
            candidates.push_back(candidate);
        });
    return candidates;
}
