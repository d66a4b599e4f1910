/*
 * Turns the drawing calls of the PdfWriter base into libharu operations on one in-memory document,
 * then renders it and saves the bytes through Files. Drawing goes to the page that beginPage()
 * opened last, and does nothing before there is one. If the document could not be created, page_
 * stays null too, so drawing is skipped and write() returns false. Pages, fonts and pictures
 * belong to the document and are released with it.
 */
#include "platform/pdf/PdfHaruWriter.h"

#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/pdf/PdfWinAnsi.h"

#include <hpdf.h>

#include <vector>

namespace {
void ignoreError(HPDF_STATUS, HPDF_STATUS, void*) {
    // Failures are read from the return values where they matter (pictures, writing).
}

void setFill(HPDF_Page page, PdfColor c) {
    HPDF_Page_SetRGBFill(page, c.red, c.green, c.blue);
}
} // namespace

PdfHaruWriter::PdfHaruWriter(std::string title, std::string author)
    : PdfWriter(std::move(title), std::move(author)) {
    doc_ = HPDF_New(ignoreError, nullptr);
    if (doc_ == nullptr) {
        Log::error("PDF document not created");
        return;
    }
    HPDF_SetCompressionMode(doc_, HPDF_COMP_ALL);
    // The parameters were moved into the base and are empty by now; this-> reaches the base's
    // accessors, which the parameter names would otherwise hide.
    HPDF_SetInfoAttr(doc_, HPDF_INFO_TITLE, PdfWinAnsi::fromUtf8(this->title()).c_str());
    HPDF_SetInfoAttr(doc_, HPDF_INFO_AUTHOR, PdfWinAnsi::fromUtf8(this->author()).c_str());
    regular_ = HPDF_GetFont(doc_, "Helvetica", "WinAnsiEncoding");
    bold_ = HPDF_GetFont(doc_, "Helvetica-Bold", "WinAnsiEncoding");
}

PdfHaruWriter::~PdfHaruWriter() {
    if (doc_ != nullptr) HPDF_Free(doc_);
}

void PdfHaruWriter::beginPage() {
    if (doc_ == nullptr) return;
    page_ = HPDF_AddPage(doc_);
    HPDF_Page_SetWidth(page_, kPageWidth);
    HPDF_Page_SetHeight(page_, kPageHeight);
}

void PdfHaruWriter::drawText(std::string_view text, float x, float y, PdfFont font, float size,
                             PdfColor color) {
    if (page_ == nullptr) return;
    // PDF paints glyphs with the fill colour, so text and filled rectangles share this setting;
    // each call sets it anew, as the previous one may have left another.
    setFill(page_, color);
    // Font selection and output sit between BeginText and EndText, because libharu accepts TextOut
    // only inside a text object.
    HPDF_Page_BeginText(page_);
    HPDF_Page_SetFontAndSize(page_, font == PdfFont::HelveticaBold ? bold_ : regular_, size);
    HPDF_Page_TextOut(page_, x, y, PdfWinAnsi::fromUtf8(text).c_str());
    HPDF_Page_EndText(page_);
}

void PdfHaruWriter::fillRect(float x, float y, float width, float height, PdfColor color) {
    if (page_ == nullptr) return;
    setFill(page_, color);
    HPDF_Page_Rectangle(page_, x, y, width, height);
    HPDF_Page_Fill(page_);
}

void PdfHaruWriter::strokeRect(float x, float y, float width, float height, float lineWidth, PdfColor color) {
    if (page_ == nullptr) return;
    HPDF_Page_SetLineWidth(page_, lineWidth);
    HPDF_Page_SetRGBStroke(page_, color.red, color.green, color.blue);
    HPDF_Page_Rectangle(page_, x, y, width, height);
    HPDF_Page_Stroke(page_);
}

bool PdfHaruWriter::drawJpeg(const std::string& address, std::span<const std::uint8_t> bytes, float x,
                             float y) {
    // FF D8 is the marker every JPEG starts with; other data is turned down before libharu sees
    // it.
    if (page_ == nullptr || bytes.size() < 4 || bytes[0] != 0xFF || bytes[1] != 0xD8) return false;
    // The lookup inserts a null entry for a new key, so null here means not loaded yet.
    HPDF_Image& image = images_[{address, bytes.size()}];
    if (image == nullptr)
        image = HPDF_LoadJpegImageFromMem(doc_, bytes.data(), static_cast<HPDF_UINT>(bytes.size()));
    if (image == nullptr) {
        // Removes the null entry just inserted, so that the map holds only loaded pictures.
        images_.erase({address, bytes.size()});
        // libharu keeps an error on the document and refuses later work until it is reset; without
        // this, one bad picture would spoil the whole PDF.
        HPDF_ResetError(doc_);
        return false;
    }
    // Drawn at one unit per pixel: a 200 by 100 pixel picture covers 200 by 100 units.
    HPDF_Page_DrawImage(page_, image, x, y, static_cast<float>(HPDF_Image_GetWidth(image)),
                        static_cast<float>(HPDF_Image_GetHeight(image)));
    return true;
}

bool PdfHaruWriter::write(const std::string& path) {
    if (doc_ == nullptr) return false;
    // A document without pages gets one before it is rendered.
    if (pageCount() == 0) addPage();
    if (HPDF_SaveToStream(doc_) != HPDF_OK) {
        HPDF_ResetError(doc_);
        Log::error("PDF document not rendered: " + path);
        return false;
    }
    std::vector<std::uint8_t> bytes(HPDF_GetStreamSize(doc_));
    HPDF_UINT32 size = static_cast<HPDF_UINT32>(bytes.size());
    // size goes in as the buffer's capacity and comes back as the number of bytes read, to which
    // the buffer is then cut.
    HPDF_ReadFromStream(doc_, bytes.data(), &size);
    bytes.resize(size);
    HPDF_ResetStream(doc_);
    return Files::writeBytes(path, bytes);
}
