#pragma once
#include "platform/core/Json.h"
#include "platform/pdf/PdfWriter.h"
#include "quotation/DocumentDrawing.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The UTQG block both documents draw: the title "UTQG:" in the brand colour and a table of
// Treadwear, Traction and Temperature values under an empty first column.
namespace UtqgBlock {
// Treadwear, Traction and Temperature of each value row.
using ValueRow = std::array<std::string, 3>;

// The value rows of a product's UTQG list (its array in apputqgs). Outside "mexico" the products
// "16" and "33" print fixed ratings; every other case prints the list's values at positions 0 to
// 2. Entries with an empty utqg_name are skipped but keep their position.
std::vector<ValueRow> valueRows(JsonValue utqgList, std::string_view productId, std::string_view pais);

// Where and how large a document draws the block.
struct Layout {
    int titleY = 0;
    float titleSize = 0;
    int tableX = 0, tableTop = 0;
    float headerSize = 0, valueSize = 0;
};

// The table as drawn: border 0 in white, cell padding 8, grey text on white.
PdfTable table(const std::vector<ValueRow>& rows, const Layout& layout);
// Where the header titles ("Treadwear:" ...) ink, from the lowest descender to the capitals.
DocumentDrawing::InkBand headerInk(const Layout& layout);
void draw(PdfWriter& writer, const std::vector<ValueRow>& rows, const Layout& layout, PdfColor brandColour);
} // namespace UtqgBlock
