#pragma once
#include "platform/core/Json.h"

#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The text records of the tyre selector and the small computations on them. Every text is the
// catalogue's own text form, compared exactly; numbers are read and written with "." whatever
// the device language.
namespace TyreRecords {
// One size record of the tyre-selector dataset as a table record: the product's position in the
// dataset (decimal text), the product id, the size description, ring, characteristic and mesure.
struct TableRecord {
    std::string coni, product_id, description, ring, characteristic, mesure;
    // The six texts joined by "_".
    std::string row() const;
};

// The texts of these members of a record ("" for a missing one, the first member of each name),
// read in one pass over its members rather than one search per name. The names are grouped by
// length once, so that each member is compared only with the names of its own length: one
// reader serves every record of a dataset.
template <size_t N> class MemberTexts {
    static_assert(N > 0 && N <= 32);

public:
    explicit MemberTexts(const std::array<std::string_view, N>& names) : names_(names) {
        for (size_t i = 0; i < N; ++i)
            (names[i].size() < kLengths ? byLength_[names[i].size()] : longer_) |= bit(i);
    }

    std::array<std::string_view, N> operator()(const JsonValue& record) const {
        std::array<std::string_view, N> texts{};
        if (!record.isObject()) return texts;
        std::uint32_t missing = N == 32 ? ~0u : bit(N) - 1;
        for (const JsonValue member : record) {
            const std::string_view key = member.key();
            std::uint32_t alike = (key.size() < kLengths ? byLength_[key.size()] : longer_) & missing;
            for (; alike != 0; alike &= alike - 1) {
                const auto i = static_cast<size_t>(std::countr_zero(alike));
                if (key != names_[i]) continue;
                texts[i] = member.text();
                missing &= ~bit(i);
            }
            if (missing == 0) break;
        }
        return texts;
    }

private:
    static constexpr size_t kLengths = 32;
    static constexpr std::uint32_t bit(size_t i) { return std::uint32_t{1} << i; }
    std::array<std::string_view, N> names_;
    std::array<std::uint32_t, kLengths> byLength_{}; // the names of each length, as bits
    std::uint32_t longer_ = 0;                       // the names of kLengths bytes or more
};

template <size_t N>
std::array<std::string_view, N> memberTexts(const JsonValue& record,
                                            const std::array<std::string_view, N>& names) {
    return MemberTexts<N>(names)(record);
}

// width + "_" + series + "_" + ring.
std::string sizeKey(std::string_view width, std::string_view series, std::string_view ring);
std::string sizeKey(const JsonValue& record);
// mesure + " " + ic_iv, and " PVP:$" + price unless the price is "N/A".
std::string sizeDescription(const JsonValue& record);
TableRecord tableRecord(int position, std::string_view productId, const JsonValue& record);
// Whether the record's width, series and ring are these texts.
bool hasSize(const JsonValue& record, std::string_view width, std::string_view series, std::string_view ring);

// The record column flagging a vehicle class ("AUTOMOVIL" -> "automovil"), or nothing for a text
// that is no vehicle class.
std::optional<std::string_view> classColumn(std::string_view vehicleClass);
// "TIPO DE VEHÍCULO" or the empty text: no class chosen.
bool noClassChosen(std::string_view vehicleClass);
// The tolerance parameter prefix of a vehicle class ("" when no parameter applies).
std::string_view parameterPrefix(std::string_view vehicleClass);
// A rim selection that is a rim: neither the empty text nor the header entry given.
bool isRimChosen(std::string_view rim, std::string_view header);
// The decimal text of a rim text read as an integer and raised by `plus`; nothing for a rim that
// is not a whole number.
std::optional<std::string> raisedRim(std::string_view rim, int plus);
} // namespace TyreRecords
