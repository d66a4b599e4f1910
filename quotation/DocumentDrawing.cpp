/*
 * Places pictures, text and blocks for the PDF documents and turns catalogue names into picture
 * addresses. A row takes a record's picture text through recordPicturePath and
 * contentPictureAddress, then hands the address to the writer at the record's slot. The layout
 * helpers are arithmetic on page units in which y grows upward, so lowering something means
 * subtracting. Of these helpers only placeBlock changes the document, by adding a page.
 */
#include "quotation/DocumentDrawing.h"

#include "catalogue/Brands.h"

#include "platform/core/Files.h"
#include "platform/core/Folders.h"
#include "platform/pdf/PdfFontMetrics.h"
#include "platform/pictures/ImageHeader.h"

#include <cmath>

namespace {
// The search resumes where the cut was made, so back-to-back repeats go too. The part must not be
// empty, or the loop would find it at the same spot for ever.
void removeAll(std::string& text, std::string_view part) {
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at))
        text.erase(at, part.size());
}

// The names are taken by value because the routine is suspended between pictures; the writer and
// the slots are only referred to and must outlive it.
Routine drawPictureRow(PdfWriter& writer, JsonValue records, std::string field, std::string folder,
                       std::span<const int> slots, int y) {
    const size_t count = std::min(records.count(), slots.size());
    for (size_t slot = 0; slot < count; ++slot) {
        const std::string path = DocumentDrawing::recordPicturePath(folder, records.at(slot)[field].text());
        co_await writer.addPicture(DocumentDrawing::contentPictureAddress(path), slots[slot], y);
    }
}
} // namespace

namespace DocumentDrawing {
std::optional<DocumentBrand> DocumentBrand::forBrandId(std::string_view brandId) {
    const Brand* brand = brandById(brandId);
    if (brand == nullptr) return std::nullopt;
    return DocumentBrand{brand->folder, PdfColor::rgb255(brand->colour.r, brand->colour.g, brand->colour.b)};
}

std::string pictureName(std::string_view text) {
    std::string name(text);
    removeAll(name, ".svg");
    removeAll(name, ".png");
    return name;
}

std::string artworkAddress(std::string_view name) {
    return Folders::package() + "/jpgs/" + std::string(name);
}

int artworkHeight(const std::string& address) {
    const auto size = ImageHeader::readFile(address);
    return size ? size->height : 0;
}

std::string contentPictureAddress(std::string_view relativePath) {
    const auto inPackage = Files::confined(Folders::package(), relativePath);
    if (!inPackage) return {};
    // Only the package copy is checked for existence; a storage address is returned without that
    // check.
    if (Files::exists(*inPackage)) return "file://" + *inPackage;
    const auto inStorage = Files::confined(Folders::storage(), relativePath);
    return inStorage ? "file://" + *inStorage : std::string();
}

std::string recordPicturePath(std::string_view folder, std::string_view pictureText) {
    const std::string name = pictureName(pictureText);
    return std::string(folder) + "/" + (name.empty() ? std::string("vacio") : name) + ".jpg";
}

Routine drawTechnologyRow(PdfWriter& writer, JsonValue technologies, int y) {
    co_await drawPictureRow(writer, technologies, "technology_picture", "tecnologias134x116",
                            posx_tecnologias, y);
}

Routine drawIconRow(PdfWriter& writer, JsonValue icons, std::string folder, int y) {
    co_await drawPictureRow(writer, icons, "icon_picture", std::move(folder), posx_iconos, y);
}

InkBand textInk(float baseline, PdfFont font, float size) {
    return {baseline - PdfFontMetrics::descent(font) * size, baseline + PdfFontMetrics::ascent(font) * size};
}

int baselineBelow(int y, PdfFont font, float size, InkBand above) {
    // If the line above inks down to 100 and the title's top would reach 103.2, the overlap is 3.2
    // and the baseline drops by 4.
    const float overlap = textInk(static_cast<float>(y), font, size).top - above.bottom;
    return overlap > 0 ? y - static_cast<int>(std::ceil(overlap)) : y;
}

int pictureBelow(int y, int height, InkBand band) {
    const auto bottom = static_cast<float>(y);
    const auto top = static_cast<float>(y + height);
    // Touching edges do not count as crossing. For a band from 200 to 212, a picture of height 60
    // wanted at 150 would reach 210, so it goes to 200 - 60 = 140.
    const bool crosses = bottom < band.top && top > band.bottom;
    // Whole units; a hair of rounding in the metrics does not cost a unit.
    return crosses ? static_cast<int>(std::floor(band.bottom + 0.001f)) - height : y;
}

int placeBlock(PdfWriter& writer, int top, int height, int bottom, int restart) {
    // A block of 60 from 100 ends at 40: with a bottom of 50 it moves to a new page, with 40 it
    // still fits.
    if (top - height >= bottom) return top;
    writer.addPage();
    return restart;
}
} // namespace DocumentDrawing
