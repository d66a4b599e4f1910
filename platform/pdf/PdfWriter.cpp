/*
 * Breaks paragraphs and tables down into positioned calls of the virtual drawing methods; y grows
 * upward, so each line or row lowers the running position. Text is measured by textWidth and
 * placed by alignedX, and a first page is added before drawing when there is none. create picks
 * the concrete writer through one process-wide factory. wrap serves both drawing and measuring, so
 * paragraphHeight agrees with what addParagraph returns for the same text and style.
 */
#include "platform/pdf/PdfWriter.h"

#include "platform/core/Files.h"
#include "platform/core/Folders.h"
#include "platform/core/Log.h"
#include "platform/http/HttpClient.h"
#include "platform/pdf/PdfFontMetrics.h"
#include "platform/pdf/PdfHaruWriter.h"
#include "platform/pdf/PdfWinAnsi.h"

#include <utility>

namespace {
PdfWriter::Factory& installedFactory() {
    static PdfWriter::Factory factory;
    return factory;
}

// Keeps empty parts, on which wrap relies for blank lines and repeated blanks: "a  b" gives "a",
// "" and "b", and an empty text gives one empty part. The parts point into the text and must not
// outlive it.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

float alignedX(PdfAlign align, float left, float room, float textWidth) {
    switch (align) {
    case PdfAlign::Center:
        return left + (room - textWidth) / 2;
    case PdfAlign::Right:
        return left + room - textWidth;
    case PdfAlign::Left:
        break;
    }
    return left;
}

float rowHeight(const PdfCellStyle& style, float padding) {
    return style.size + 2 * padding;
}
} // namespace

// The fraction is dropped once, from the sum: a header of 20.5 and two rows of 16.5 make 53.5 and
// return 53.
int PdfTable::height() const {
    return static_cast<int>(rowHeight(headerStyle, padding) + rows.size() * rowHeight(rowStyle, padding));
}

std::unique_ptr<PdfWriter> PdfWriter::create(std::string title, std::string author) {
    if (installedFactory()) return installedFactory()(std::move(title), std::move(author));
    return std::make_unique<PdfHaruWriter>(std::move(title), std::move(author));
}

void PdfWriter::setFactory(Factory factory) {
    installedFactory() = std::move(factory);
}

PdfWriter::PdfWriter(std::string title, std::string author)
    : title_(std::move(title)), author_(std::move(author)) {}

void PdfWriter::addPage() {
    beginPage();
    ++pages_;
}

void PdfWriter::ensurePage() {
    if (pages_ == 0) addPage();
}

void PdfWriter::addText(std::string_view text, float x, float y, PdfFont font, float size, PdfColor color) {
    ensurePage();
    if (!text.empty()) drawText(text, x, y, font, size, color);
}

int PdfWriter::addParagraph(const PdfParagraph& p) {
    ensurePage();
    const auto lines = wrap(p.text, p.font, p.size, static_cast<float>(p.width));
    float baseline = static_cast<float>(p.y);
    for (const auto& line : lines) {
        baseline -= p.lineHeight;
        // An empty line takes its height without a drawing call: from y 1000 with line height 14,
        // "a\n\nb" draws at 986 and 958 and returns 42.
        if (line.empty()) continue;
        const float x = alignedX(p.align, static_cast<float>(p.x), static_cast<float>(p.width),
                                 textWidth(line, p.font, p.size));
        drawText(line, x, baseline, p.font, p.size, p.color);
    }
    return static_cast<int>(lines.size() * p.lineHeight);
}

int PdfWriter::addTable(const PdfTable& table, float x, float y) {
    ensurePage();
    std::vector<std::string> headerCells;
    for (const auto& column : table.header)
        headerCells.push_back(column.text);
    float top = y;
    drawRow(table, headerCells, table.headerStyle, x, top);
    top -= rowHeight(table.headerStyle, table.padding);
    for (const auto& row : table.rows) {
        drawRow(table, row, table.rowStyle, x, top);
        top -= rowHeight(table.rowStyle, table.padding);
    }
    return table.height();
}

void PdfWriter::drawRow(const PdfTable& table, const std::vector<std::string>& cells,
                        const PdfCellStyle& style, float x, float top) {
    const float height = rowHeight(style, table.padding);
    const float bottom = top - height;
    const float baseline = bottom + table.padding + PdfFontMetrics::descent(style.font) * style.size;
    float left = x;
    for (size_t i = 0; i < table.header.size(); ++i) {
        const PdfColumn& column = table.header[i];
        const auto width = static_cast<float>(column.width);
        // The fill comes first so that border and text land on top of it. Neighbouring cells share
        // an edge, which the later cell's border draws again.
        fillRect(left, bottom, width, height, style.background);
        if (table.borderSize > 0)
            strokeRect(left, bottom, width, height, table.borderSize, table.borderColor);
        if (i < cells.size() && !cells[i].empty()) {
            // With left 100, width 80 and padding 5, a text 30 wide starts at 105, 125 or 145 for
            // left, centre or right. A wider text is not cut.
            const float room = width - 2 * table.padding;
            const float textX = alignedX(column.align, left + table.padding, room,
                                         textWidth(cells[i], style.font, style.size));
            drawText(cells[i], textX, baseline, style.font, style.size, style.text);
        }
        left += width;
    }
}

// The address is taken by value because the routine still reads it after being suspended. The
// writer itself must also live until the routine ends. Failed reads are counted too.
Routine PdfWriter::addPicture(std::string address, int x, int y) {
    ++picturesAsked_;
    // The read completes in the next frame, so a document is built frame by frame, one picture
    // load in flight at a time, and the rows drawn after it are read then.
    co_await nextFrame();
    const std::string path = address.starts_with("file://") ? address.substr(7) : address;
    std::vector<std::uint8_t> bytes;
    bool read = false;
    // The added slash keeps a folder whose name merely begins like the package folder from
    // matching.
    if (path.starts_with(Folders::package() + "/")) {
        auto request = HttpClient::instance().getPackageFile(path);
        co_await request;
        if (!request->failed()) {
            bytes.assign(request->bytes().begin(), request->bytes().end());
            read = true;
        }
    } else if (auto data = Files::readBytes(path)) {
        bytes = std::move(*data);
        read = true;
    }
    if (!read) {
        Log::error("picture skipped, not readable: " + address);
        co_return;
    }
    // Only now, so an unreadable picture adds no page. The picture lands on the page that is
    // current when the read ends.
    ensurePage();
    if (!drawJpeg(address, bytes, static_cast<float>(x), static_cast<float>(y)))
        Log::error("picture skipped, not a JPEG: " + address);
}

float PdfWriter::textWidth(std::string_view text, PdfFont font, float size) {
    return PdfFontMetrics::width(PdfWinAnsi::fromUtf8(text), font, size);
}

std::vector<std::string> PdfWriter::wrap(std::string_view text, PdfFont font, float size, float width) {
    std::vector<std::string> lines;
    if (text.empty()) return lines;
    auto paragraphs = split(text, '\n');
    if (paragraphs.size() > 1 && paragraphs.back().empty()) paragraphs.pop_back(); // a closing break
    for (std::string_view paragraph : paragraphs) {
        std::string line;
        // Not the same as an empty line: a leading blank makes the first word empty, and " a" must
        // keep its indent.
        bool first = true;
        for (std::string_view word : split(paragraph, ' ')) {
            std::string candidate = first ? std::string(word) : line + " " + std::string(word);
            // A first word is never tested, so a word wider than the width gets a line of its own,
            // unsplit. The blank at a break is dropped.
            if (!first && textWidth(candidate, font, size) > width) {
                lines.push_back(std::move(line));
                candidate = std::string(word);
            }
            line = std::move(candidate);
            first = false;
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

int PdfWriter::paragraphHeight(std::string_view text, PdfFont font, float size, float width,
                               float lineHeight) {
    return static_cast<int>(wrap(text, font, size, width).size() * lineHeight);
}
