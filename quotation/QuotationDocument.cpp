/*
 * Lays the cart out as a quotation PDF: a line per tyre, a line per service, the totals, then a
 * technical block per tyre. crearpdf() records the row names and starts CreatePDF(), which reads
 * the rows from the scene by those names. Drawing waits for pictures, and a row can vanish during
 * a wait, so it is looked up again before its next use. One height runs down through the sections
 * as p, s, t and c, each section taking its start from the one before. building_ keeps a second
 * run out meanwhile.
 */
#include "quotation/QuotationDocument.h"

#include "catalogue/CurrentStore.h"
#include "catalogue/LoadJSONS.h"
#include "catalogue/ProductIndex.h"
#include "catalogue/SaveLoad.h"
#include "platform/controls/Image.h"
#include "platform/controls/InputField.h"
#include "platform/controls/Label.h"
#include "platform/core/Files.h"
#include "platform/core/Folders.h"
#include "platform/core/Log.h"
#include "platform/device/Analytics.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/pdf/PdfWriter.h"
#include "quotation/AmountText.h"
#include "quotation/Calcular_total.h"
#include "quotation/CartItemKey.h"
#include "quotation/DocumentDrawing.h"
#include "quotation/DocumentShare.h"
#include "quotation/UtqgBlock.h"

#include <charconv>
#include <memory>
#include <random>

using namespace DocumentDrawing;

namespace {
// Text columns of a quotation line: x and width of the title, quantity, unit price, discount and
// total.
constexpr int kColumnX[5] = {215, 545, 705, 879, 1045};
// Indexed by the same column number as kColumnX and LineTexts, so the three must keep one order.
constexpr int kColumnWidth[5] = {325, 155, 169, 161, 174};
// The column titles above the lines: all Bold 20, the first a little wider than its column.
constexpr int kTitleX[5] = {205, 545, 705, 879, 1045};
constexpr int kTitleWidth[5] = {335, 155, 169, 161, 174};

constexpr int kRestartY = 1640;   // where drawing goes on after a page break
// Applies to the totals through placeBlock(); the tyre lines, service lines and product blocks
// break at limits of their own, 200, 300 and 500.
constexpr int kBottomMargin = 30; // no block ends below this

// The texts of one quotation line, in column order.
using LineTexts = std::array<std::string, 5>;

// A missing object, or one without an input field, reads as empty text, so the document gets a
// blank cell and drawing goes on.
std::string inputText(const SceneObject* object) {
    const auto* input = object ? object->get<InputField>() : nullptr;
    return input ? input->text() : std::string();
}

std::string inputText(const SceneObject& row, std::string_view child) {
    return inputText(row.findDescendant(child));
}

std::string labelText(const SceneObject& row, std::string_view child) {
    const SceneObject* object = row.findDescendant(child);
    const auto* label = object ? object->get<Label>() : nullptr;
    return label ? label->text : std::string();
}

// The name of the picture a row shows in `frame` / "img".
std::string pictureShown(const SceneObject& row, std::string_view frame) {
    // The sprite's name goes into the address of the printed picture, so the document shows the
    // picture the row shows. Each missing link in the chain gives an empty name.
    const SceneObject* holder = row.findDescendant(frame);
    const SceneObject* img = holder ? holder->findDescendant("img") : nullptr;
    const auto* image = img ? img->get<Image>() : nullptr;
    return image && image->sprite ? image->sprite->name : std::string();
}

std::string replaceUnderscores(std::string text) {
    for (char& c : text)
        if (c == '_') c = ' ';
    return text;
}

void paragraph(PdfWriter& writer, std::string text, int x, int y, PdfFont font, float size, int width,
               float lineHeight, PdfAlign align = PdfAlign::Left) {
    writer.addParagraph({std::move(text), x, y, font, size, width, lineHeight, align, black});
}

// The line height also sets how far the first baseline lies below y. Tyre lines pass 30 and 77:
// the title starts near the top and has room to wrap, while the single values stand about halfway
// down the background, which is placed at p - 160. Service lines pass 54 for both.
void drawLine(PdfWriter& writer, const LineTexts& texts, int y, float lineHeight, float otherHeight) {
    for (size_t column = 0; column < texts.size(); ++column) {
        const bool title = column == 0;
        paragraph(writer, texts[column], kColumnX[column], y, PdfFont::HelveticaBold, title ? 20.0f : 14.0f,
                  kColumnWidth[column], title ? lineHeight : otherHeight, PdfAlign::Center);
    }
}

void drawColumnTitles(PdfWriter& writer, int y) {
    const LineTexts titles{"Detalle del Producto", "Cantidad", "V. Unitario", "Descuento", "V. Total"};
    for (size_t column = 0; column < titles.size(); ++column)
        paragraph(writer, titles[column], kTitleX[column], y, PdfFont::HelveticaBold, 20, kTitleWidth[column],
                  30, PdfAlign::Center);
}

PdfTable band(std::vector<PdfColumn> columns, float size, PdfColor background, float padding) {
    PdfTable table;
    table.borderSize = 0;
    table.borderColor = darkGrey;
    table.header = std::move(columns);
    table.headerStyle = {PdfFont::Helvetica, size, white, background};
    // Copies the header style, so it has to follow the assignment above.
    table.rowStyle = table.headerStyle;
    table.padding = padding;
    return table;
}

// The last product record of the catalogue whose id, by its text, is the product id.
JsonValue productRecord(std::string_view productId) {
    return ProductIndex::ofStore().last(productId);
}

// The brand of a record whose brand_id is the JSON number 1, 2 or 3; a string never matches.
std::optional<DocumentBrand> brandOf(JsonValue product) {
    const JsonValue brandId = product["brand_id"];
    if (!brandId.isNumber()) return std::nullopt;
    const std::string_view text = brandId.text();
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number; one with trailing characters gives no brand.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    // Comparing by value lets a text of 2.0 match 2 as well; the lookup then gets the plain "2". A
    // value such as 2.5 matches none.
    for (int id : {1, 2, 3})
        if (value == id) return DocumentBrand::forBrandId(std::to_string(id));
    return std::nullopt;
}

JsonValue productEntries(JsonTree LoadJSONS::*tree, const std::string& productId) {
    if (!LoadJSONS::_instance) return {};
    return ((*LoadJSONS::_instance).*tree).root()[productId];
}

// A row of a holder by its object name, as it is when it is drawn; none once it is gone.
SceneObject* rowNamed(SceneObject* holder, const std::string& name) {
    // The alive() test passes over rows that are destroyed but still listed by the holder. Where
    // two rows share a name, the first is taken. The result is a plain pointer, to be used before
    // the next wait and not kept beyond it.
    if (holder == nullptr) return nullptr;
    for (const auto& row : holder->children())
        if (row->alive() && row->name == name) return row.get();
    return nullptr;
}
} // namespace

void QuotationDocument::start() {
    _instance = this;
}

// A rate of 16 found for the country gives "IVA 16%"; when none is found the label falls back to
// 12%.
std::string QuotationDocument::ivaLabel(std::string_view rates, std::string_view pais) {
    const auto rate = Calcular_total::rateOf(rates, pais);
    return rate ? "IVA " + *rate + "%" : std::string("IVA 12%");
}

// An empty field and a lone "%" both print as "0%", and "15" prints as "15%".
std::string QuotationDocument::discountText(std::string_view typed) {
    return (typed.empty() || typed == "%" ? std::string("0") : std::string(typed)) + "%";
}

// Text that does not parse as an amount counts as 0. CreatePDF() uses this for service lines; tyre
// lines print their unit price as typed.
std::string QuotationDocument::unitPriceText(std::string_view typed) {
    return AmountText::format(AmountText::parse(typed).value_or(0));
}

std::string QuotationDocument::newFilePath() {
    // Static, so the generator is seeded once and later calls go on with its sequence.
    static std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<int> digits(100000, 999998);
    std::string path;
    // Both bounds are inclusive, so the number has six digits. A name already on disk is drawn
    // again, up to 100 times, after which the last one tried is returned as it is.
    for (int attempt = 0; attempt < 100; ++attempt) {
        path = Folders::storage() + "/cotizacion" + std::to_string(digits(random)) + ".pdf";
        if (!Files::exists(path)) break;
    }
    return path;
}

// Appends to the list, so crearpdf() clears it first; otherwise the rows of the document before
// would be looked up again. The names also serve as cart item keys later.
void QuotationDocument::ListaProductosCarrito(SceneObject& holder) {
    for (const auto& child : holder.children())
        if (child->alive()) listproducts.push_back(child->name);
}

void QuotationDocument::ListaAdicionalesCarrito(SceneObject& holder) {
    for (const auto& child : holder.children())
        if (child->alive()) listadditionals.push_back(child->name);
}

void QuotationDocument::crearpdf() {
    if (building_) {
        Log::info("a quotation document is being built; the press is ignored");
        return;
    }
    // Emptied only past the test above, because a running CreatePDF() is still looping over both
    // lists.
    listproducts.clear();
    listadditionals.clear();
    const auto holder = [this](std::string_view tag) {
        // Active objects under this component's own object come first, and the whole scene is
        // searched when there is none.
        SceneObject* own = object() != nullptr ? obj().findActiveWithTag(tag) : nullptr;
        return own != nullptr ? own : engine().findWithTag(tag);
    };
    if (SceneObject* rows = holder("llantascotizador")) ListaProductosCarrito(*rows);
    if (SceneObject* rows = holder("adicionales")) ListaAdicionalesCarrito(*rows);
    // Set before the routine starts, so a press during its waits is ignored.
    building_ = true;
    startRoutine(CreatePDF());
    sendCartEvents();
}

void QuotationDocument::sendCartEvents() const {
    const LoadJSONS& store = currentStore();
    // Goes through the saved cart, not the rows on screen, and sends an event for each key,
    // without waiting for the file to be written.
    for (const std::string& key : SaveLoad::listaCompras) {
        const JsonValue product = productRecord(CartItemKey::productId(key));
        Analytics::logEvent(product["design"].text(), {{"country", store.pais},
                                                       {"name", store.nombre_vendedor},
                                                       {"email", store.email_vendedor},
                                                       {"cotizacion", 0.0}});
    }
}

Routine QuotationDocument::CreatePDF() {
    DocumentShare::showPreview(PDF);
    std::shared_ptr<PdfWriter> writer = PdfWriter::create(kTitle, kAuthor);
    writer->addPage();
    // Called again for each lookup: a holder pointer kept across a wait could outlive its object.
    const auto holder = [this](std::string_view tag) {
        SceneObject* own = object() != nullptr ? obj().findActiveWithTag(tag) : nullptr;
        return own != nullptr ? own : engine().findWithTag(tag);
    };

    // Header band with the maker's logo over its empty first column, buyer and seller.
    writer->addTable(
        band({{"", PdfAlign::Right, 403}, {"Cotización", PdfAlign::Left, 783}}, 36, darkGrey, 22), 30, 1744);
    co_await writer->addPicture(artworkAddress("logo_rodavia.jpg"), 30, 1664);
    paragraph(*writer, "Nombre: ", 50, 1640, PdfFont::HelveticaBold, 26, 200, 30);
    paragraph(*writer, inputText(inputNombre.get()), 180, 1640, PdfFont::Helvetica, 26, 950, 30);
    paragraph(*writer, "Email: ", 625, 1640, PdfFont::HelveticaBold, 26, 200, 30);
    paragraph(*writer, inputText(inputEmail.get()), 725, 1640, PdfFont::Helvetica, 26, 475, 30);
    paragraph(*writer, "Vendedor: ", 50, 1560, PdfFont::HelveticaBold, 26, 200, 30);
    paragraph(*writer, currentStore().nombre_vendedor, 200, 1560, PdfFont::Helvetica, 26, 425, 30);

    // Column titles.
    co_await writer->addPicture(artworkAddress("bg_itemllantatitulo.jpg"), 30, 1255);
    // Drawn after the background picture so that the titles lie on top of it.
    drawColumnTitles(*writer, 1400);

    // One line per tyre row.
    int p = 1515;
    // The first line stands at 1515 - 180 = 1335. Seven fit on the first page, the last at 255; an
    // eighth would stand at 75, under 200, and goes to 1640 on a new page.
    for (const std::string& name : listproducts) {
        const SceneObject* row = rowNamed(holder("llantascotizador"), name);
        // A row gone by its turn takes no space, because p has not moved yet.
        if (row == nullptr) continue;
        p -= 180;
        if (p < 200) {
            writer->addPage();
            p = kRestartY;
        }
        co_await writer->addPicture(artworkAddress("bg_itemllanta.jpg"), 30, p - 160);
        row = rowNamed(holder("llantascotizador"), name);
        // A row lost from here on keeps its place, with the background already drawn and no texts.
        if (row == nullptr) continue;
        co_await writer->addPicture(
            contentPictureAddress("llantas132x162/" + pictureShown(*row, "img_llanta") + ".jpg"), 45,
            p - 150);
        row = rowNamed(holder("llantascotizador"), name);
        if (row == nullptr) continue;
        drawLine(*writer,
                 {replaceUnderscores(labelText(*row, "txt_nombrellanta")), inputText(*row, "txt_cantidad"),
                  inputText(*row, "txt_vunitario"), discountText(inputText(*row, "txt_descuento")),
                  labelText(*row, "txt_vtotal")},
                 p, 30, 77);
    }

    // One line per service row.
    int s = p - 56;
    // With one tyre line p is 1335, so s starts at 1279 and the first service line stands at 1163.
    for (const std::string& name : listadditionals) {
        const SceneObject* row = rowNamed(holder("adicionales"), name);
        if (row == nullptr) continue;
        s -= 116;
        // The background is placed at s - 104, so the limit keeps it at 196 or higher.
        if (s < 300) {
            writer->addPage();
            s = kRestartY;
        }
        co_await writer->addPicture(artworkAddress("bg_itemadicional.jpg"), 30, s - 104);
        row = rowNamed(holder("adicionales"), name);
        if (row == nullptr) continue;
        co_await writer->addPicture(
            artworkAddress("adicionales_cotizacion/" + pictureShown(*row, "img_adicional") + ".jpg"), 65,
            s - 85);
        row = rowNamed(holder("adicionales"), name);
        if (row == nullptr) continue;
        drawLine(*writer,
                 {labelText(*row, "txt_nombre"), inputText(*row, "txt_cantidad"),
                  unitPriceText(inputText(*row, "txt_vunitario")),
                  discountText(inputText(*row, "txt_descuento")), labelText(*row, "txt_vtotal")},
                 s, 54, 54);
    }

    // Totals, on a new page when the three lines would end below the page.
    int t = placeBlock(*writer, s - 124, 166, kBottomMargin, kRestartY);
    // The third background is placed at t - 44 - 122 = t - 166, which is the 166 given to
    // placeBlock(); another line or a wider step needs that number changed too. All three go down
    // before the texts that lie on them.
    for (int line = 0; line < 3; ++line)
        co_await writer->addPicture(artworkAddress("bg_subtotal_iva_total.jpg"), 545, t - 44 - 61 * line);
    // Has to run before SaveLoad::iva is read for the middle caption; a missing value is passed on
    // as empty text.
    SaveLoad::LoadIva();
    const std::array<std::string, 3> captions{
        "SUBTOTAL", ivaLabel(SaveLoad::iva.value_or(""), currentStore().pais), "PRECIO TOTAL"};
    const std::array<const char*, 3> values{"txt_vsubtotal", "txt_viva", "txt_preciototal"};
    // Looked up after the background pictures, and no wait follows until its last use. Without the
    // holder the captions still print, with blank amounts.
    const SceneObject* totals = holder("totalcotizador");
    for (int line = 0; line < 3; ++line) {
        const auto at = static_cast<size_t>(line);
        paragraph(*writer, captions[at], 545, t - 60 * line, PdfFont::HelveticaBold, 20, 485, 23,
                  PdfAlign::Center);
        paragraph(*writer, totals ? labelText(*totals, values[at]) : std::string(), 1045, t - 60 * line,
                  PdfFont::HelveticaBold, 14, 174, 23, PdfAlign::Center);
    }

    // One product block per tyre row.
    DocumentBrand brand{"", PdfColor::rgb255(201, 35, 39)};
    const std::string pais = currentStore().pais;
    // The subtraction in the loop puts the first block at t - 310, under the totals, which go down
    // to t - 166: with t at 1155, c becomes 845.
    int c = t + 190;
    for (const std::string& name : listproducts) {
        const SceneObject* row = rowNamed(holder("llantascotizador"), name);
        if (row == nullptr) continue;
        const std::string picture = pictureShown(*row, "img_llanta");
        // The row's name is a cart item key, and the product id is taken from it. Picture name and
        // id are copied before the first wait, so this block does not need the row again.
        const std::string productId = CartItemKey::productId(name);
        c -= 500;
        // The icon row is placed at c - 405, so at the limit of 500 it stands at 95. A new page
        // takes three blocks, at 1640, 1140 and 640.
        if (c < 500) {
            writer->addPage();
            c = kRestartY;
        }
        const JsonValue product = productRecord(productId);
        // A product missing from the catalogue loses its title band and logo; the rows below are
        // still looked up by its id.
        if (product) {
            // brand is declared outside the loop, so a product without a known brand takes the
            // word and colour of the block before it.
            if (auto found = brandOf(product)) brand = *found;
            writer->addTable(band({{"", PdfAlign::Right, 383},
                                   {std::string(product["design"].text()), PdfAlign::Left, 280},
                                   {std::string(product["phrase"].text()), PdfAlign::Left, 513}},
                                  22, grey, 29),
                             30, c + 80);
            co_await writer->addPicture(artworkAddress("logo_" + brand.word + ".jpg"), 30, c);
        }
        co_await drawTechnologyRow(*writer, productEntries(&LoadJSONS::itemDataTechnologies, productId),
                                   c - 275);
        // Kept in one object because the separators are placed by headerInk() from the same layout
        // the ratings are drawn with; two differing copies would let them collide.
        const UtqgBlock::Layout utqg{c - 50, 26, 30, c - 55, 26, 22};
        UtqgBlock::draw(
            *writer,
            UtqgBlock::valueRows(productEntries(&LoadJSONS::itemDataUTQGS, productId), productId, pais), utqg,
            brand.colour);
        // The separators frame the ratings' titles; one that would cross them goes down under them.
        const std::string separator = artworkAddress("bg_separador_carac_" + brand.word + ".jpg");
        const int separatorHeight = artworkHeight(separator);
        for (int y : {c - 67, c - 100})
            co_await writer->addPicture(separator, 23,
                                        pictureBelow(y, separatorHeight, UtqgBlock::headerInk(utqg)));
        co_await drawIconRow(*writer, productEntries(&LoadJSONS::itemDataIcons, productId),
                             brand.word + "110x125blanco", c - 405);
        co_await writer->addPicture(contentPictureAddress("llantas220x270/" + picture + ".jpg"), 75, c - 275);
    }

    // The file name is chosen only now, so the check for a free name comes after all the waits for
    // pictures.
    co_await DocumentShare::writeShareAndClose(
        writer, newFilePath(), [this](const std::string& path) { startRoutine(TakeSSAndShare(path)); },
        [this] { cerrarpdf(); });
    // Cleared last, after the write and hand-over step has ended, so that crearpdf() takes the
    // next press.
    building_ = false;
}

Routine QuotationDocument::TakeSSAndShare(std::string path) {
    co_await DocumentShare::shareAtEndOfFrame(std::move(path), "RODAVIA", "Cotización");
}

// Leaves building_ alone; CreatePDF() clears it after this callback's step.
void QuotationDocument::cerrarpdf() {
    DocumentShare::closePreview();
}
