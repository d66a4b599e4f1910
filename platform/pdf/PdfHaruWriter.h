#pragma once
#include "platform/pdf/PdfWriter.h"

#include <map>
#include <string>
#include <utility>

struct _HPDF_Doc_Rec;
struct _HPDF_Dict_Rec;

// The PDF writer on libharu: the whole document is held in memory and written in one piece.
class PdfHaruWriter : public PdfWriter {
public:
    PdfHaruWriter(std::string title, std::string author);
    ~PdfHaruWriter() override;

    [[nodiscard]] bool write(const std::string& path) override;

protected:
    void beginPage() override;
    void drawText(std::string_view text, float x, float y, PdfFont font, float size, PdfColor color) override;
    void fillRect(float x, float y, float width, float height, PdfColor color) override;
    void strokeRect(float x, float y, float width, float height, float lineWidth, PdfColor color) override;
    bool drawJpeg(const std::string& address, std::span<const std::uint8_t> bytes, float x, float y) override;

private:
    // libharu's handles (declared here only by name), kept out of this header.
    _HPDF_Doc_Rec* doc_ = nullptr;
    _HPDF_Dict_Rec* page_ = nullptr;
    _HPDF_Dict_Rec* regular_ = nullptr;
    _HPDF_Dict_Rec* bold_ = nullptr;
    // Each picture is embedded once and drawn wherever it is placed again (key: address, size).
    std::map<std::pair<std::string, size_t>, _HPDF_Dict_Rec*> images_;
};
