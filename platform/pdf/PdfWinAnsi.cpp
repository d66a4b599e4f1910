#include "platform/pdf/PdfWinAnsi.h"

#include "platform/core/Utf8.h"

#include <unicode/ucnv.h>
#include <unicode/utf16.h>

#include <memory>

namespace {
// C0 and C1 controls and DEL: WinAnsi leaves some of them undefined and none of them draws.
bool isControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

struct ConverterClose {
    void operator()(UConverter* converter) const { ucnv_close(converter); }
};
using Converter = std::unique_ptr<UConverter, ConverterClose>;

// ICU's Windows-1252 table (WinAnsi), writing "?" for what it cannot map; one per thread.
UConverter* winAnsi() {
    thread_local const Converter converter = [] {
        UErrorCode status = U_ZERO_ERROR;
        Converter opened(ucnv_open("windows-1252", &status));
        if (U_FAILURE(status)) return Converter();
        ucnv_setSubstChars(opened.get(), "?", 1, &status);
        return U_SUCCESS(status) ? std::move(opened) : Converter();
    }();
    return converter.get();
}

// The text as UTF-16, each control character (and each invalid byte, decoded as U+FFFD) already
// one "?" or one character the converter cannot map.
std::u16string withoutControls(std::string_view text) {
    std::u16string units;
    units.reserve(text.size());
    for (char32_t c : utf8::decode(text)) {
        if (isControl(c)) c = U'?';
        if (U_IS_BMP(c)) {
            units.push_back(static_cast<char16_t>(c));
        } else {
            units.push_back(static_cast<char16_t>(U16_LEAD(c)));
            units.push_back(static_cast<char16_t>(U16_TRAIL(c)));
        }
    }
    return units;
}
} // namespace

namespace PdfWinAnsi {
std::string fromUtf8(std::string_view text) {
    const std::u16string units = withoutControls(text);
    UConverter* converter = winAnsi();
    if (converter == nullptr || units.empty()) {
        std::string ascii;
        for (const char16_t unit : units)
            if (!U16_IS_TRAIL(unit)) ascii.push_back(unit < 0x80 ? static_cast<char>(unit) : '?');
        return ascii;
    }
    // A single-byte encoding: one byte for each character, never more than the UTF-16 units.
    std::string out(units.size(), '\0');
    UErrorCode status = U_ZERO_ERROR;
    ucnv_resetFromUnicode(converter);
    const int32_t length = ucnv_fromUChars(converter, out.data(), static_cast<int32_t>(out.size()),
                                           reinterpret_cast<const UChar*>(units.data()),
                                           static_cast<int32_t>(units.size()), &status);
    out.resize(U_SUCCESS(status) || status == U_STRING_NOT_TERMINATED_WARNING ? static_cast<size_t>(length)
                                                                              : 0);
    return out;
}
} // namespace PdfWinAnsi
