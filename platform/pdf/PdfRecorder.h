#pragma once
#include "platform/pdf/PdfWriter.h"

#include <memory>
#include <string>
#include <vector>

// One drawing call as a document made it, in drawing order.
struct PdfCall {
    enum class Kind { Page, Text, Fill, Stroke, Picture, Write };
    Kind kind = Kind::Page;
    int page = 0;       // 1 for the first page
    std::string text;   // Text: the UTF-8 text; Picture: the address; Write: the path
    float x = 0, y = 0; // Text: baseline start; rectangles and pictures: lower-left corner
    float width = 0, height = 0;
    PdfFont font = PdfFont::Helvetica;
    float size = 0; // Text: font size; Stroke: line width
    PdfColor color;
};

// Every call of the documents made while a recorder is installed, shared by all of them.
struct PdfRecording {
    std::string title, author;
    std::vector<PdfCall> calls;
    bool failWrites = false; // makes every write fail, as a full disk would

    std::vector<PdfCall> of(PdfCall::Kind kind) const;
    // The text calls whose text equals `text`.
    std::vector<PdfCall> texts(std::string_view text) const;
};

// The PDF writer for layout tests: draws nothing, records every call with its coordinates.
// Pictures are read like the real writer's (JPEG only) and recorded at their pixel size.
class PdfRecorder : public PdfWriter {
public:
    PdfRecorder(std::string title, std::string author, std::shared_ptr<PdfRecording> recording);

    // Makes PdfWriter::create hand out recorders writing into one recording until the returned
    // guard goes.
    class Installed {
    public:
        Installed();
        ~Installed();
        Installed(const Installed&) = delete;
        Installed& operator=(const Installed&) = delete;
        std::shared_ptr<PdfRecording> recording = std::make_shared<PdfRecording>();
    };

    [[nodiscard]] bool write(const std::string& path) override;

protected:
    void beginPage() override;
    void drawText(std::string_view text, float x, float y, PdfFont font, float size, PdfColor color) override;
    void fillRect(float x, float y, float width, float height, PdfColor color) override;
    void strokeRect(float x, float y, float width, float height, float lineWidth, PdfColor color) override;
    bool drawJpeg(const std::string& address, std::span<const std::uint8_t> bytes, float x, float y) override;

private:
    PdfCall& record(PdfCall::Kind kind);
    std::shared_ptr<PdfRecording> recording_;
};
