#pragma once
#include "platform/engine/Routine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The PDF writer: documents of pages 1240 x 1754 units with the origin at the lower-left corner
// and y growing upward, text in the standard Helvetica fonts (WinAnsi: characters outside it
// print as "?"), paragraphs, tables and JPEG pictures.
//
// Paragraphs and tables are a layer of our own over a few drawing primitives (text on a
// baseline, filled and stroked rectangles, a picture), which each implementation provides: the
// libharu document (PdfHaruWriter) and a recorder (PdfRecorder) for layout tests. Elements are
// drawn in the order they are added, so a later one covers an earlier one.

enum class PdfFont { Helvetica, HelveticaBold };
enum class PdfAlign { Left, Center, Right };

// Red, green and blue as fractions of full intensity.
struct PdfColor {
    float red = 0, green = 0, blue = 0;

    static constexpr PdfColor grey(float level) { return {level, level, level}; }
    static constexpr PdfColor rgb255(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f}; }
    bool operator==(const PdfColor&) const = default;
};

// Text style of a table's header row or of its other rows.
struct PdfCellStyle {
    PdfFont font = PdfFont::Helvetica;
    float size = 12;
    PdfColor text;
    PdfColor background = PdfColor::grey(1);
};

struct PdfColumn {
    std::string text;
    PdfAlign align = PdfAlign::Left;
    int width = 0;
};

// A table placed by its upper-left corner. Rows go downward, the header row first; every row is
// as high as its style's font size plus twice the padding; cells are single lines aligned as
// their column. A border of size 0 draws no lines.
struct PdfTable {
    float borderSize = 0;
    PdfColor borderColor;
    std::vector<PdfColumn> header;
    PdfCellStyle headerStyle;
    PdfCellStyle rowStyle;
    float padding = 0;
    // One text per header column; missing cells are empty, extra cells are left out.
    std::vector<std::vector<std::string>> rows;

    int height() const;
};

// Text wrapped at blanks to `width` (a line break in the text starts a new line) and aligned
// within that width. The first line's baseline lies one line height below y, each further line
// one line height lower.
struct PdfParagraph {
    std::string text;
    int x = 0, y = 0;
    PdfFont font = PdfFont::Helvetica;
    float size = 12;
    int width = 0;
    float lineHeight = 12;
    PdfAlign align = PdfAlign::Left;
    PdfColor color;
};

class PdfWriter {
public:
    static constexpr int kPageWidth = 1240;
    static constexpr int kPageHeight = 1754;

    // A new document of the default kind (libharu, unless a test installed another factory).
    using Factory = std::function<std::unique_ptr<PdfWriter>(std::string title, std::string author)>;
    static std::unique_ptr<PdfWriter> create(std::string title, std::string author);
    static void setFactory(Factory factory); // an empty factory restores the default

    PdfWriter(std::string title, std::string author);
    virtual ~PdfWriter() = default;
    PdfWriter(const PdfWriter&) = delete;
    PdfWriter& operator=(const PdfWriter&) = delete;

    const std::string& title() const { return title_; }
    const std::string& author() const { return author_; }
    int pageCount() const { return pages_; }
    // The pictures asked for through addPicture since the process started (read or not).
    static long picturesAsked() { return picturesAsked_; }

    // Adds a page; everything drawn afterwards goes on it. Drawing before the first page adds one.
    void addPage();
    // Text whose baseline starts at (x, y).
    void addText(std::string_view text, float x, float y, PdfFont font, float size, PdfColor color);
    // Draws the paragraph; returns its height (lines x line height).
    int addParagraph(const PdfParagraph& paragraph);
    // Draws the table with its upper-left corner at (x, y); returns its height.
    int addTable(const PdfTable& table, float x, float y);
    // Reads a JPEG from an address ("file://" + path, or a path; package-folder files are read
    // through the web client's package reads) and places it at its pixel size with its lower-left
    // corner at (x, y). A routine that waits on the read: `co_await writer.addPicture(...)`. A
    // picture that cannot be read is skipped with a log line.
    Routine addPicture(std::string address, int x, int y);
    // Writes the whole document to the file (temporary file and rename). False, with a log line,
    // when it could not be written.
    [[nodiscard]] virtual bool write(const std::string& path) = 0;

    // Helvetica's own metrics: the width of a line of text, and a paragraph's lines and height.
    static float textWidth(std::string_view text, PdfFont font, float size);
    static std::vector<std::string> wrap(std::string_view text, PdfFont font, float size, float width);
    static int paragraphHeight(std::string_view text, PdfFont font, float size, float width,
                               float lineHeight);

protected:
    virtual void beginPage() = 0;
    // `text` is UTF-8; implementations that print convert it to WinAnsi.
    virtual void drawText(std::string_view text, float x, float y, PdfFont font, float size,
                          PdfColor color) = 0;
    virtual void fillRect(float x, float y, float width, float height, PdfColor color) = 0;
    virtual void strokeRect(float x, float y, float width, float height, float lineWidth, PdfColor color) = 0;
    // Places JPEG bytes at their pixel size; false when they are not a readable JPEG.
    virtual bool drawJpeg(const std::string& address, std::span<const std::uint8_t> bytes, float x,
                          float y) = 0;

private:
    void ensurePage();
    void drawRow(const PdfTable& table, const std::vector<std::string>& cells, const PdfCellStyle& style,
                 float x, float top);

    std::string title_, author_;
    int pages_ = 0;
    static inline long picturesAsked_ = 0;
};
