/*
 * Lays out a guide on A4 pages with libharu and returns the finished PDF from memory.
 * guideDocument keeps the current page and a falling y position; newPage resets both and draws the
 * band and footer. Library errors arrive through reportError, which sets a flag that is read
 * before saving and again before returning, so single drawing calls go unchecked.
 */
#include "sample/GuideDocument.h"

#include <cstdio>
#include <hpdf.h>

namespace {

// libharu passes back the pointer given to HPDF_New, here the local flag of guideDocument, which
// therefore has to outlive the document. The flag is never cleared, so one error is enough to
// discard the result.
void reportError(HPDF_STATUS error, HPDF_STATUS detail, void* failed) {
    std::fprintf(stderr, "ERROR: PDF writer error %04X (%u)\n", static_cast<unsigned>(error),
                 static_cast<unsigned>(detail));
    *static_cast<bool*>(failed) = true;
}

// UTF-8 to the WinAnsi encoding of the standard fonts; characters outside it print as "?".
std::string winAnsi(const std::string& utf8) {
    std::string out;
    for (size_t at = 0; at < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[at]);
        if (lead < 0x80) {
            out += static_cast<char>(lead);
            ++at;
            continue;
        }
        // The lead byte tells how many continuation bytes follow, and the mask keeps its payload
        // bits. "ñ" is C3 B1: extra is 1, C3 gives 3, and (3 << 6) | 0x31 = 0xF1, which WinAnsi
        // shares with Unicode.
        const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
        unsigned code = lead & (0x3F >> extra);
        for (int i = 1; i <= extra && at + i < utf8.size(); ++i)
            code = (code << 6) | (static_cast<unsigned char>(utf8[at + i]) & 0x3F);
        // Skips the whole sequence, so an unsupported character prints one "?" and not one per
        // byte.
        at += extra + 1;
        if (code >= 0xA0 && code <= 0xFF)
            out += static_cast<char>(code);
        else if (code == 0x2014)
            out += '\x97';
        else if (code == 0x2013)
            out += '\x96';
        else
            out += '?';
    }
    return out;
}

void setColour(HPDF_Page page, Rgba c) {
    HPDF_Page_SetRGBFill(page, c.r / 255.0f, c.g / 255.0f, c.b / 255.0f);
}

// Expects the fill colour to be set already. Text output is valid only between BeginText and
// EndText, and the band's rectangle has to be drawn outside that pair.
void text(HPDF_Page page, HPDF_Font font, float size, float x, float y, const std::string& utf8) {
    HPDF_Page_BeginText(page);
    HPDF_Page_SetFontAndSize(page, font, size);
    HPDF_Page_TextOut(page, x, y, winAnsi(utf8).c_str());
    HPDF_Page_EndText(page);
}

} // namespace

std::vector<uint8_t> guideDocument(const GuideContent& guide) {
    bool failed = false;
    HPDF_Doc pdf = HPDF_New(reportError, &failed);
    if (!pdf) return {};
    HPDF_SetCompressionMode(pdf, HPDF_COMP_ALL);
    HPDF_SetInfoAttr(pdf, HPDF_INFO_TITLE, winAnsi(guide.title + " - " + guide.subtitle).c_str());
    HPDF_SetInfoAttr(pdf, HPDF_INFO_AUTHOR, "Rodavia");
    HPDF_Font regular = HPDF_GetFont(pdf, "Helvetica", "WinAnsiEncoding");
    HPDF_Font bold = HPDF_GetFont(pdf, "Helvetica-Bold", "WinAnsiEncoding");
    HPDF_Font italic = HPDF_GetFont(pdf, "Helvetica-Oblique", "WinAnsiEncoding");

    HPDF_Page page = nullptr;
    float y = 0;
    auto newPage = [&] {
        page = HPDF_AddPage(pdf);
        HPDF_Page_SetSize(page, HPDF_PAGE_SIZE_A4, HPDF_PAGE_PORTRAIT);
        const float top = HPDF_Page_GetHeight(page);
        setColour(page, guide.colour);
        HPDF_Page_Rectangle(page, 0, top - 110, HPDF_Page_GetWidth(page), 110);
        HPDF_Page_Fill(page);
        setColour(page, guide.textColour);
        text(page, bold, 28, 40, top - 58, guide.title);
        text(page, regular, 16, 40, top - 86, guide.subtitle);
        setColour(page, {110, 110, 110, 255});
        text(page, italic, 9, 40, 30, "Material de muestra de RODAVIA. Diseños y datos ficticios.");
        y = top - 150;
    };
    // Called before the loop so that an empty guide also has a page to draw on.
    newPage();
    for (const GuideEntry& entry : guide.entries) {
        // An entry reaches 33 points below y, so starting at 80 or higher keeps it above the
        // footer at 30. The first entry stands near 692 and each takes 56, which gives 11 entries
        // a page.
        if (y < 80) newPage();
        setColour(page, {30, 30, 30, 255});
        text(page, bold, 16, 40, y, entry.design);
        setColour(page, {70, 70, 70, 255});
        text(page, regular, 12, 40, y - 18, entry.phrase);
        setColour(page, {120, 120, 120, 255});
        text(page, italic, 10, 40, y - 33, entry.segment);
        y -= 56;
    }
    // Drawn in the grey that newPage left set for the footer.
    if (guide.entries.empty()) text(page, regular, 12, 40, y, "Sin productos en esta guía.");
    std::vector<uint8_t> bytes;
    if (!failed && HPDF_SaveToStream(pdf) == HPDF_OK) {
        HPDF_UINT32 size = HPDF_GetStreamSize(pdf);
        bytes.resize(size);
        if (HPDF_ReadFromStream(pdf, bytes.data(), &size) != HPDF_OK && size != bytes.size()) failed = true;
        bytes.resize(size);
    }
    // The stream belongs to the document, so its bytes are copied out before this call.
    HPDF_Free(pdf);
    if (failed) return {};
    return bytes;
}
