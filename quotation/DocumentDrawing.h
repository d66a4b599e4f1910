#pragma once
#include "platform/core/Json.h"
#include "platform/engine/Routine.h"
#include "platform/pdf/PdfWriter.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// What the quotation and the technical-sheet documents share when they draw: the named greys,
// the brand word and colour, where artwork and content pictures come from, the technology and
// icon rows, and the page break of a block.
namespace DocumentDrawing {
inline constexpr PdfColor black = PdfColor::grey(0);
inline constexpr PdfColor white = PdfColor::grey(1);
inline constexpr PdfColor darkGrey = PdfColor::grey(0.25f);
inline constexpr PdfColor grey = PdfColor::grey(0.5f);
inline constexpr PdfColor lightGrey = PdfColor::grey(0.75f);

// Both documents are titled and signed the same.
inline constexpr const char* kTitle = "Rodavia";
inline constexpr const char* kAuthor = "App";

// The slots of the technology row and of the icon row; extra records have no slot and are
// left out.
inline constexpr std::array<int, 5> posx_tecnologias{401, 564, 727, 890, 1053};
inline constexpr std::array<int, 10> posx_iconos{39, 155, 271, 387, 503, 619, 735, 851, 967, 1083};

// The brand folder word and brand colour of a brand id ("1", "2" or "3"); none for other ids.
struct DocumentBrand {
    std::string word;
    PdfColor colour;
    static std::optional<DocumentBrand> forBrandId(std::string_view brandId);
};

// A technology or icon picture name: the record's text with every ".svg" and ".png" removed.
std::string pictureName(std::string_view text);
// The address of an artwork file of the package folder's "jpgs/" folder.
std::string artworkAddress(std::string_view name);
// The pixel height of the artwork picture at that address; 0 when its header cannot be read.
int artworkHeight(const std::string& address);
// "file://" + the package folder when it holds the relative path, otherwise the storage
// folder, + "/" + the path. A name that would leave its folder gives an empty address (the
// picture is then skipped).
std::string contentPictureAddress(std::string_view relativePath);
// The picture of a record in `folder`: folder + "/" + name + ".jpg", or the folder's
// "vacio.jpg" when the name is empty.
std::string recordPicturePath(std::string_view folder, std::string_view pictureText);

// Draws the product's technology records (its array in apptechnologies) into the five slots at
// height y, one picture after the other.
Routine drawTechnologyRow(PdfWriter& writer, JsonValue technologies, int y);
// Draws the product's icon records (its array in appicons) from `folder` into the ten slots.
Routine drawIconRow(PdfWriter& writer, JsonValue icons, std::string folder, int y);

// The height a line of text inks: from its lowest descender up to its capitals and ascenders.
struct InkBand {
    float bottom = 0, top = 0;
};
InkBand textInk(float baseline, PdfFont font, float size);
// The baseline of a title wanted at `y` under a line that inks `above`: `y` when the title's
// capitals stay clear of that line, otherwise lowered by the overlap only, to a whole unit.
int baselineBelow(int y, PdfFont font, float size, InkBand above);
// The lower edge of a picture of `height` wanted at `y` over text that inks `band`: `y` when the
// picture does not cross that text, otherwise lowered by the overlap only, so that its top meets
// the text's lowest descender.
int pictureBelow(int y, int height, InkBand band);

// Where a block of `height` units whose top would stand at `top` goes: at `top` when it ends
// at or above `bottom`, otherwise on a new page at `restart`.
int placeBlock(PdfWriter& writer, int top, int height, int bottom, int restart);
} // namespace DocumentDrawing
