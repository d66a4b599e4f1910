/*
 * Measures text and font extents through libharu without drawing anything. One hidden document is
 * made on first use and shared by the functions here, which look up their font in it and scale
 * libharu's thousandths of the font size to a plain share or width. When no font handle is
 * available, they return fixed fallbacks.
 */
#include "platform/pdf/PdfFontMetrics.h"

#include <hpdf.h>

namespace {
// A document of its own, never written, that only lends its fonts' metrics.
class Metrics {
public:
    Metrics() : doc_(HPDF_New(nullptr, nullptr)) {
        // Both fonts then stay null, which the measuring functions check for.
        if (doc_ == nullptr) return;
        regular_ = HPDF_GetFont(doc_, "Helvetica", "WinAnsiEncoding");
        bold_ = HPDF_GetFont(doc_, "Helvetica-Bold", "WinAnsiEncoding");
    }
    ~Metrics() {
        // The font handles belong to the document and go with it.
        if (doc_ != nullptr) HPDF_Free(doc_);
    }
    Metrics(const Metrics&) = delete;
    Metrics& operator=(const Metrics&) = delete;

    HPDF_Font font(PdfFont which) const { return which == PdfFont::HelveticaBold ? bold_ : regular_; }

private:
    HPDF_Doc doc_;
    HPDF_Font regular_ = nullptr;
    HPDF_Font bold_ = nullptr;
};

const Metrics& metrics() {
    static const Metrics shared;
    return shared;
}
} // namespace

namespace PdfFontMetrics {
float width(std::string_view winAnsi, PdfFont font, float size) {
    HPDF_Font f = metrics().font(font);
    if (f == nullptr || winAnsi.empty()) return 0;
    const HPDF_TextWidth measured = HPDF_Font_TextWidth(f, reinterpret_cast<const HPDF_BYTE*>(winAnsi.data()),
                                                        static_cast<HPDF_UINT>(winAnsi.size()));
    // A measured width of 2500 at size 12 gives 2500 * 12 / 1000 = 30 units.
    return static_cast<float>(measured.width) * size / 1000.0f;
}

float descent(PdfFont font) {
    HPDF_Font f = metrics().font(font);
    if (f == nullptr) return 0.207f;
    // libharu gives the descent as a negative number below the baseline; -207 becomes 0.207.
    return static_cast<float>(-HPDF_Font_GetDescent(f)) / 1000.0f;
}

float ascent(PdfFont font) {
    HPDF_Font f = metrics().font(font);
    if (f == nullptr) return 0.718f;
    return static_cast<float>(HPDF_Font_GetAscent(f)) / 1000.0f;
}
} // namespace PdfFontMetrics
