/*
 * Collects the size rows of the chosen article codes and lays one product out as a PDF from the
 * top of the page down. start() checks that a sheet can be made and launches cargardatos(), which
 * fills listproducts and then launches CreatePDF(). The upper blocks stand at fixed heights; the
 * two lists and the size table flow below them, each starting from the height where the one before
 * ended. building_ spans the whole run and keeps a second sheet out, and cerrarpdf() clears it and
 * brings the detail panel back.
 */
#include "quotation/PDF.h"

#include "catalogue/LoadJSONS.h"
#include "catalogue/TextRecords.h"
#include "platform/core/Files.h"
#include "platform/core/Folders.h"
#include "platform/core/Log.h"
#include "platform/device/Analytics.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "quotation/DocumentDrawing.h"
#include "quotation/DocumentShare.h"
#include "quotation/UtqgBlock.h"
#include "selector/ContentPictures.h"

#include <algorithm>
#include <array>

using namespace DocumentDrawing;

namespace {
// The databook keys of a size row, in the size table's column order, with the column widths.
struct SizeColumn {
    const char* key;
    int width;
};
// sizeRowString() writes the values in this order and sizeRow() reads them back by position, so an
// edit here reaches both. The column titles are part of the picture tabla_pdf.jpg and do not
// follow: a moved or resized column would no longer stand under its title.
constexpr std::array<SizeColumn, 18> kSizeColumns{{{"ring", 47},
                                                   {"series", 55},
                                                   {"mesure", 116},
                                                   {"ic_iv", 53},
                                                   {"load_range", 57},
                                                   {"side", 60},
                                                   {"code", 111},
                                                   {"diameter_mm", 60},
                                                   {"tire_weight", 40},
                                                   {"maximum_inflation_pressure", 50},
                                                   {"total_width_section_mm", 50},
                                                   {"ring_reference", 45},
                                                   {"recommended_ring_width", 90},
                                                   {"maximum_load", 62},
                                                   {"depth_mm", 65},
                                                   {"characteristic", 65},
                                                   {"utqg", 80},
                                                   {"price", 110}}};

// The lists are printed and measured alike.
constexpr float kListSize = 24;
constexpr int kListWidth = 1150;
constexpr float kListLineHeight = 30;

// Size table: rows 35 units high, down to the bottom margin; on a further page the column titles
// stand at 1500 and the rows start at 1485.
constexpr int kRowHeight = 35;
// A row may stand at 50 but not at 49. On a further page the rows run from 1485 in steps of 35, so
// the 42nd stands at 50 and the next one opens another page.
constexpr int kLastRowTop = 49;
constexpr int kTitleLowest = 51;
constexpr int kTitleRestart = 1500;
constexpr int kRowRestart = 1485;
// No list line has its baseline below the bottom margin: a list goes on at the top of a new page,
// and a benefits block that would end below the margin starts there, its title at that height.
constexpr int kBottomMargin = 50;
constexpr int kPageRestart = 1700;

// The member pointer picks the tree, so one lookup serves ratings, technologies, icons,
// characteristics and benefits. With no store loaded the result is a default JsonValue.
JsonValue productEntries(JsonTree LoadJSONS::*tree, const std::string& productId) {
    const auto& store = LoadJSONS::_instance;
    return store ? (store.get()->*tree).root()[productId] : JsonValue();
}

// Entries "a" and "b" give "- a", a newline, "- b" and a newline; no entries give an empty string,
// which CreatePDF() tests before it places the benefits title.
std::string listText(JsonValue entries) {
    std::string text;
    for (JsonValue entry : entries)
        text += "- " + std::string(entry.text()) + "\n";
    return text;
}

int measuredHeight(const std::string& text) {
    return PdfWriter::paragraphHeight(text, PdfFont::Helvetica, kListSize, kListWidth, kListLineHeight);
}

PdfParagraph list(std::string text, int y) {
    return {std::move(text), 60,  y, PdfFont::Helvetica, kListSize, kListWidth, kListLineHeight,
            PdfAlign::Left,  grey};
}

// Prints a list from `top` down, line by line; a line whose baseline would fall below the bottom
// margin goes on at the top of a new page. Returns where the last line ends.
int printList(PdfWriter& writer, const std::string& text, int top) {
    int y = top;
    for (const std::string& line : PdfWriter::wrap(text, PdfFont::Helvetica, kListSize, kListWidth)) {
        // A line may start at 80, because 80 - 30 = 50 still meets the margin; one due at 50 moves
        // to 1700 on a new page. Three lines from 865 return 775.
        if (y - kListLineHeight < kBottomMargin) {
            writer.addPage();
            y = kPageRestart;
        }
        writer.addParagraph(list(line, y));
        y -= static_cast<int>(kListLineHeight);
    }
    return y;
}

// The first column stays blank as room for the brand logo, which CreatePDF() draws over it.
PdfTable headerBand(const std::string& name) {
    PdfTable band;
    band.borderColor = grey;
    band.header = {{"", PdfAlign::Right, 403}, {name, PdfAlign::Left, 783}};
    band.headerStyle = {PdfFont::Helvetica, 36, white, grey};
    band.padding = 22;
    return band;
}

// Each size row is a table of its own with the values as header cells, which lets the background
// change from row to row. A string with fewer than 18 parts leaves the remaining cells blank, and
// further parts are dropped.
PdfTable sizeRow(const std::string& row, PdfColor background) {
    PdfTable table;
    table.borderColor = white;
    const std::vector<std::string> cells = splitRecord(row, '_');
    for (size_t i = 0; i < kSizeColumns.size(); ++i)
        table.header.push_back(
            {i < cells.size() ? cells[i] : std::string(), PdfAlign::Center, kSizeColumns[i].width});
    table.headerStyle = {PdfFont::Helvetica, 11, black, background};
    table.padding = 12;
    return table;
}

// An empty brand word must give an empty address, since that is what addArtwork() tests; the stem
// alone would otherwise be taken for a picture name.
std::string brandArtwork(const std::string& stem, const std::string& word) {
    return word.empty() ? std::string() : artworkAddress(stem + word + ".jpg");
}

// A brand artwork picture; none is drawn for a product without a known brand.
Routine addArtwork(PdfWriter& writer, std::string address, int x, int y) {
    if (!address.empty()) co_await writer.addPicture(std::move(address), x, y);
}

const char* brandLogo(std::string_view brandId) {
    if (brandId == "1") return "images/ico_veltrano";
    if (brandId == "2") return "images/ico_halvorn";
    if (brandId == "3") return "images/ico_tessaro";
    return nullptr;
}
} // namespace

// The separator goes before each value but the first, so ring 16 and series 55 begin the row as
// "16_55_" and the price ends it.
std::string PDF::sizeRowString(JsonValue record) {
    std::string row;
    for (size_t i = 0; i < kSizeColumns.size(); ++i)
        row += (i == 0 ? "" : "_") + std::string(record[kSizeColumns[i].key].text());
    return row;
}

// "A B/C 16" becomes "A_BC_16". A second pass changes nothing, and a name made of slashes alone
// comes out empty, which start() turns away.
std::string PDF::fileName(std::string_view productName) {
    std::string name;
    for (char c : productName)
        if (c == ' ')
            name += '_';
        else if (c != '/')
            name += c;
    return name;
}

void PDF::start() {
    Log::info("product_codigo: " + std::to_string(product_codigo->size()));
    for (size_t i = 0; i < product_codigo->size(); ++i)
        Log::info("product_codigo[" + std::to_string(i) + "]: " + (*product_codigo)[i]);
    // A document already being built keeps the holder: a further press is ignored.
    if (_instance && _instance.get() != this && _instance->building()) {
        Log::info("a technical sheet is already being built");
        // Only this component's own object goes; the sheet in progress keeps _instance and its
        // preview.
        engine().destroy(object());
        return;
    }
    // The file is named after the product: without a name there is no document to write or share.
    if (fileName(product_nombre).empty()) {
        Log::error("technical sheet not made, the product has no name");
        // This must stay behind the test for a running sheet: cerrarpdf() destroys whatever is
        // under the "PDF" holder, a sheet in progress included.
        cerrarpdf();
        return;
    }
    _instance = this;
    building_ = true;
    startRoutine(cargardatos());
    if (nombre) nombre->text = product_nombre;
    if (frase) frase->text = product_frase;
    if (const auto documentBrand = DocumentBrand::forBrandId(product_marca)) {
        // For an unknown brand brandname stays empty and brand stays mid grey, so the brand
        // artwork is left out and the even table rows are grey.
        brandname = carpetamarca = documentBrand->word;
        brand = documentBrand->colour;
    }
    if (const char* resource = brandLogo(product_marca))
        if (auto picture = ContentPictures::packaged(resource))
            logoPic = std::make_shared<const Texture>(std::move(*picture));
    if (logo) logo->sprite = logoPic;
}

Routine PDF::cargardatos() {
    const auto& store = LoadJSONS::_instance;
    const JsonValue databook = store ? store->itemDataDatabook.root() : JsonValue();
    for (JsonValue product : databook)
        for (JsonValue record : product) {
            // Records are matched by code alone across all products of the databook. A code found
            // in two records gives two rows, and one found in none gives no row.
            const std::string_view code = record["code"].text();
            if (std::find(product_codigo->begin(), product_codigo->end(), code) == product_codigo->end())
                continue;
            Log::info("datos: " + std::string(record["width"].text()) + ", " +
                      std::string(record["series"].text()) + ", " + std::string(record["ring"].text()) +
                      ", " + std::string(record["mesure"].text()));
            listproducts.push_back(sizeRowString(record));
        }
    // Lets start() finish first: it sets brandname, brand and the preview labels after launching
    // this routine, and CreatePDF() draws with the brand fields.
    co_await nextFrame();
    startRoutine(CreatePDF());
    Log::info("product_nombre: " + product_nombre);
    // CreatePDF() replaces product_nombre with the file name only after frame waits of its own, so
    // the event still carries the product's name as handed over.
    Analytics::logEvent(product_nombre, {{"country", store ? store->pais : std::string()},
                                         {"name", store ? store->nombre_vendedor : std::string()},
                                         {"email", store ? store->email_vendedor : std::string()},
                                         {"pdf", 0.0}});
}

Routine PDF::CreatePDF() {
    const auto& store = LoadJSONS::_instance;
    const std::string pais = store ? store->pais : std::string();
    // The shared pointer lives in the routine's frame and keeps the writer alive across the waits;
    // pdf is a short name for the same object.
    std::shared_ptr<PdfWriter> writer = PdfWriter::create(kTitle, kAuthor);
    PdfWriter& pdf = *writer;
    pdf.addPage();

    pdf.addTable(headerBand(product_nombre), 30, 1744);
    pdf.addParagraph({product_frase, 50, 1655, PdfFont::Helvetica, 28, 1150, 30, PdfAlign::Left, grey});
    UtqgBlock::draw(
        pdf, UtqgBlock::valueRows(productEntries(&LoadJSONS::itemDataUTQGS, product_id), product_id, pais),
        {1510, 36, 30, 1500, 32, 28}, brand);
    co_await addArtwork(pdf, brandArtwork("bg_separador_", brandname), 23, 1492);
    co_await addArtwork(pdf, brandArtwork("bg_separador_", brandname), 23, 1445);
    co_await drawTechnologyRow(pdf, productEntries(&LoadJSONS::itemDataTechnologies, product_id), 1180);
    co_await addArtwork(pdf, brandArtwork("bg_caracteristicas_", brandname), 23, 870);
    co_await drawIconRow(pdf, productEntries(&LoadJSONS::itemDataIcons, product_id),
                         brandname + "110x125gris", 974);
    co_await pdf.addPicture(contentPictureAddress("llantas346x425/" + product_foto + ".jpg"), 23, 1139);
    co_await addArtwork(pdf, brandArtwork("logo_", brandname), 30, 1664);

    // White text needs the bg_caracteristicas_ picture beneath it, so that picture is drawn
    // earlier.
    pdf.addText("Características:", 56, 900, PdfFont::HelveticaBold, 32, white);
    const std::string characteristics =
        listText(productEntries(&LoadJSONS::itemDataCharacteristics, product_id));
    if (cara_bene) cara_bene->text = characteristics;
    co_await nextFrame();
    // This height goes to the log only. Where the list ends comes from printList(), because a list
    // that runs onto a new page does not end at 865 less its height.
    const int hc = measuredHeight(characteristics);
    Log::info("hc: " + std::to_string(hc));
    // The benefits follow the list, also when it went on onto a further page; their title goes
    // down as far as its capitals would strike the list's last line.
    const int listEnd = printList(pdf, characteristics, 865);
    // A list ending at 775 gives 755 as the first proposal for the title; the next step can only
    // matter when a line was printed.
    int yb = listEnd - 20;
    if (!characteristics.empty()) // an empty list prints no line
        yb = baselineBelow(yb, PdfFont::HelveticaBold, 32, textInk(listEnd, PdfFont::Helvetica, kListSize));

    const std::string benefits = listText(productEntries(&LoadJSONS::itemDataBenefits, product_id));
    if (cara_bene) cara_bene->text = benefits;
    co_await nextFrame();
    const int hb = measuredHeight(benefits);
    Log::info("hb: " + std::to_string(hb));
    // With yb 755 and a list 120 high the block ends at 620 and stays. With yb 180 it would end at
    // 45, under the margin, so title and list move to a new page together. A list too long for
    // that page as well is broken by printList().
    if (yb - 15 - hb < kBottomMargin) {
        pdf.addPage();
        yb = kPageRestart;
    }
    pdf.addText("Beneficios:", 56, static_cast<float>(yb), PdfFont::HelveticaBold, 32, grey);
    co_await addArtwork(pdf, brandArtwork("bg_separador_", brandname), 23, yb - 15);
    // The size table starts 186 below the benefits' end (yb - hb - 201 for a list on one page).
    int y = printList(pdf, benefits, yb - 15) - 186;
    Log::info("posy: " + std::to_string(y));
    // The column titles stay on this page only when the first row fits under them.
    const bool titleFits = y >= kTitleLowest && (listproducts.empty() || y - kRowHeight > kLastRowTop);
    // With rows to print, y must be at least 85: 85 - 35 = 50 clears the limit of 49, and 84 does
    // not. Without rows 51 is enough, and below that neither titles nor a page are added. The
    // picture takes the same height as the first row.
    if (titleFits) co_await pdf.addPicture(artworkAddress("tabla_pdf.jpg"), 14, y - kRowHeight);
    for (size_t i = 0; i < listproducts.size(); ++i) {
        // The step comes before the test, so y is the height of the row about to be drawn. After a
        // page break it is replaced, and that row stands at 1485 itself.
        y -= kRowHeight;
        if (y <= kLastRowTop || (i == 0 && !titleFits)) {
            pdf.addPage();
            co_await pdf.addPicture(artworkAddress("tabla_pdf.jpg"), 14, kTitleRestart);
            y = kRowRestart;
        }
        // The colour follows the row's index, so the alternation carries on across a page break.
        pdf.addTable(sizeRow(listproducts[i], i % 2 == 0 ? brand : lightGrey), 10, static_cast<float>(y));
    }

    // From here on product_nombre holds the file name, so this has to come after the header band,
    // which prints the product's own name.
    product_nombre = fileName(product_nombre);
    const auto path = Files::confined(Folders::storage(), product_nombre + ".pdf");
    if (!path) {
        Log::error("technical sheet not written, its name leaves the storage folder: " + product_nombre);
        co_await nextFrame();
        // The close is needed on this path too: with building_ left true, start() would turn away
        // further sheets as long as this one exists.
        cerrarpdf();
        co_return;
    }
    // Both callbacks hold a plain this, so the component has to stay alive until they have run.
    co_await DocumentShare::writeShareAndClose(
        writer, *path, [this](const std::string& file) { startRoutine(TakeSSAndShare(file)); },
        [this] { cerrarpdf(); });
}

Routine PDF::TakeSSAndShare(std::string path) {
    co_await DocumentShare::shareAtEndOfFrame(std::move(path), "CRODAVIA", "Detalle");
}

void PDF::cerrarpdf() {
    // Cleared before the children of the "PDF" holder are destroyed, because this component's own
    // preview is among them.
    building_ = false;
    if (SceneObject* panels = engine().findWithTag("detalle")) EnabledChildren(*panels);
    if (SceneObject* holder = engine().findWithTag("PDF")) DestroyChildren(*holder);
}

// Switches on the direct children, whatever their state was before. The loop runs over a copy of
// the list, so a child that adds or removes siblings when activated does not disturb it.
void PDF::EnabledChildren(SceneObject& holder) {
    const std::vector<std::shared_ptr<SceneObject>> children = holder.children();
    for (const auto& child : children)
        child->setActive(true);
}

void PDF::DisabledChildren(SceneObject& holder) {
    const std::vector<std::shared_ptr<SceneObject>> children = holder.children();
    for (const auto& child : children)
        child->setActive(false);
}

// The copied list holds shared pointers, so each child stays valid for its call even when the
// holder drops it meanwhile.
void PDF::DestroyChildren(SceneObject& holder) {
    const std::vector<std::shared_ptr<SceneObject>> children = holder.children();
    for (const auto& child : children)
        engine().destroy(child.get());
}
