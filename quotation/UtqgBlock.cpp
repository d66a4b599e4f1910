/*
 * Turns a product's UTQG list into rows of three texts and draws them as a table under a title.
 * valueRows picks the source of the rows by country and product, table gives them their styling,
 * and draw places title and table on the page. headerInk repeats the table's header geometry
 * without drawing, so it has to stay in step with the sizes and padding that table sets.
 */
#include "quotation/UtqgBlock.h"

#include "platform/pdf/PdfFontMetrics.h"
#include "quotation/DocumentDrawing.h"

namespace {
constexpr int kTitleX = 401;
constexpr float kPadding = 8;

// The bounds test comes first, so a list shorter than the position asked for counts as unnamed
// there.
bool named(JsonValue list, size_t position) {
    return position < list.count() && !list.at(position)["utqg_name"].text().empty();
}

bool anyNamed(JsonValue list) {
    for (size_t i = 0; i < list.count(); ++i)
        if (named(list, i)) return true;
    return false;
}

// Product "16": each named position sets one fixed cell of its two rows.
std::vector<UtqgBlock::ValueRow> product16Rows(JsonValue list) {
    struct Cell {
        size_t row, column;
        const char* value;
    };
    // The list runs down each column before moving to the next: position 2 is row 0, column 1, and
    // position 3 is row 1, column 1. Cells of unnamed positions stay empty, and both rows are
    // returned even for an empty list.
    constexpr std::array<Cell, 6> byPosition{
        {{0, 0, "740"}, {1, 0, "680"}, {0, 1, "A"}, {1, 1, "A"}, {0, 2, "B"}, {1, 2, "B"}}};
    std::vector<UtqgBlock::ValueRow> rows(2);
    for (size_t i = 0; i < byPosition.size(); ++i)
        if (named(list, i)) rows[byPosition[i].row][byPosition[i].column] = byPosition[i].value;
    return rows;
}

// One named entry anywhere is enough for all three fixed rows; with none, three blank rows keep
// the row count the same.
std::vector<UtqgBlock::ValueRow> product33Rows(JsonValue list) {
    if (!anyNamed(list)) return std::vector<UtqgBlock::ValueRow>(3);
    return {{"680", "A", "A"}, {"680", "A", "B"}, {"540", "A", "A"}};
}

// Gives exactly one row. A skipped entry leaves its own cell blank and does not shift the later
// values to the left.
std::vector<UtqgBlock::ValueRow> datasetRow(JsonValue list) {
    UtqgBlock::ValueRow row;
    for (size_t i = 0; i < row.size(); ++i)
        if (named(list, i)) row[i] = std::string(list.at(i)["utqg_value"].text());
    return {row};
}
} // namespace

namespace UtqgBlock {
std::vector<ValueRow> valueRows(JsonValue utqgList, std::string_view productId, std::string_view pais) {
    if (pais != "mexico" && productId == "16") return product16Rows(utqgList);
    if (pais != "mexico" && productId == "33") return product33Rows(utqgList);
    return datasetRow(utqgList);
}

PdfTable table(const std::vector<ValueRow>& rows, const Layout& layout) {
    using namespace DocumentDrawing;
    PdfTable t;
    t.borderSize = 0;
    t.borderColor = white;
    t.header = {{"", PdfAlign::Center, 325},
                {"Treadwear:", PdfAlign::Center, 275},
                {"Traction:", PdfAlign::Center, 275},
                {"Temperature:", PdfAlign::Center, 275}};
    t.headerStyle = {PdfFont::HelveticaBold, layout.headerSize, grey, white};
    t.rowStyle = {PdfFont::Helvetica, layout.valueSize, grey, white};
    t.padding = kPadding;
    for (const auto& row : rows)
        t.rows.push_back({"", row[0], row[1], row[2]});
    return t;
}

// With a header size of 10 and the table top at 500, the row is 10 + 2 * 8 = 26 high, so its
// bottom is at 474 and the text stands on 482 plus the descent.
DocumentDrawing::InkBand headerInk(const Layout& layout) {
    // The header row is its font size plus the padding above and below high; its text stands on
    // the bottom padding, raised by the font's descent (the table's own rule).
    const float bottom = static_cast<float>(layout.tableTop) - (layout.headerSize + 2 * kPadding);
    const PdfFont font = PdfFont::HelveticaBold;
    return DocumentDrawing::textInk(bottom + kPadding + PdfFontMetrics::descent(font) * layout.headerSize,
                                    font, layout.headerSize);
}

void draw(PdfWriter& writer, const std::vector<ValueRow>& rows, const Layout& layout, PdfColor brandColour) {
    writer.addText("UTQG:", kTitleX, static_cast<float>(layout.titleY), PdfFont::HelveticaBold,
                   layout.titleSize, brandColour);
    writer.addTable(table(rows, layout), static_cast<float>(layout.tableX),
                    static_cast<float>(layout.tableTop));
}
} // namespace UtqgBlock
