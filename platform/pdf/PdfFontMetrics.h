#pragma once
#include "platform/pdf/PdfWriter.h"

#include <string_view>

// Widths of text in the standard Helvetica fonts, from the font metrics libharu ships.
namespace PdfFontMetrics {
// Width in units of WinAnsi-encoded text at the font size.
float width(std::string_view winAnsi, PdfFont font, float size);
// Distance from the baseline down to the lowest descender, as a share of the font size.
float descent(PdfFont font);
// Distance from the baseline up to the top of the capitals and ascenders, as a share of the font size.
float ascent(PdfFont font);
} // namespace PdfFontMetrics
