/*
 * Decodes UTF-8 into ICU's own string type, lowercases it under the Spanish locale and encodes it
 * back.
 */
#include "platform/core/TextCase.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace TextCase {
std::string lower(std::string_view text) {
    icu::UnicodeString unicode =
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    std::string out;
    unicode.toLower(icu::Locale("es")).toUTF8String(out);
    return out;
}
} // namespace TextCase
