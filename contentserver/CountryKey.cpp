/*
 * Folds a shown country name into its key on ICU's UTF-16 text, because lower-casing byte by byte
 * would miss accented capitals.
 */
#include "contentserver/CountryKey.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <array>
#include <utility>

std::string countryKey(std::string_view shownName) {
    icu::UnicodeString text =
        icu::UnicodeString::fromUTF8(icu::StringPiece(shownName.data(), shownName.size()));
    text.toLower(icu::Locale("es"));
    static const std::array<std::pair<char16_t, char16_t>, 5> folds{
        {{u'á', u'a'}, {u'é', u'e'}, {u'í', u'i'}, {u'ó', u'o'}, {u'ú', u'u'}}};
    // Runs after the lower-casing, so small letters suffice here; "ñ" stays.
    for (const auto& [accented, plain] : folds)
        text.findAndReplace(icu::UnicodeString(accented), icu::UnicodeString(plain));
    std::string out;
    text.toUTF8String(out);
    return out;
}
