/*
 * Presses the technical-sheet button of a detail panel in a running test app and checks the
 * document that results. The first fixture fills the LoadJSONS store by hand and records the PDF
 * drawing calls, so its tests compare positions, colours and pages as numbers; y grows upwards
 * there, and a lower line has a smaller y. A test calls press(), lets finished() run frames until
 * the preview has left its holder, and then reads the recording, the shares file, the analytics or
 * the log. The second fixture takes the whole way from the tyre selector with the sample catalogue
 * and reads the written PDF back with command-line tools.
 */
#include "catalogue/CatalogueDatasets.h"
#include "catalogue/LoadJSONS.h"
#include "platform/controls/Label.h"
#include "platform/core/Files.h"
#include "platform/core/JsonLines.h"
#include "platform/core/Log.h"
#include "platform/core/Serializer.h"
#include "platform/pdf/PdfRecorder.h"
#include "platform/pictures/ImageDecoder.h"
#include "product/Detalle.h"
#include "product/Elementos.h"
#include "quotation/PDF.h"
#include "screens/DetalleTemplates.h"
#include "screens/ScreenHeader.h"
#include "screens/ScreenParts.h"
#include "support/DocumentInk.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {
using Texts = std::vector<std::string>;

// Expected colour of the "UTQG:" title and of the size rows with an even index (0, 2, ... 42); the
// odd rows are expected in kLightGrey.
const PdfColor kTessaro = PdfColor::rgb255(29, 95, 164);
const PdfColor kLightGrey = PdfColor::grey(0.75f);

// Ratings of product 37 as separate values. They differ from the "600 A A" of its size records,
// where the rating is one text.
constexpr const char* kUtqgs = R"({"37":[{"utqg_name":"TREADWEAR","utqg_value":"600"},
    {"utqg_name":"TRACCIÓN","utqg_value":"A"},{"utqg_name":"TEMPERATURA","utqg_value":"B"}]})";
// Three entries that print as four lines, because the third wraps once. Product 38 has an empty
// list rather than no key, which is the case of a heading with nothing under it.
constexpr const char* kCharacteristics = R"({"37":["Primera","Segunda",
    "Una característica larga que no cabe en una sola línea del documento porque sigue y sigue con palabras hasta pasar el ancho de la lista"],
    "38":[]})";
constexpr const char* kBenefits = R"({"37":["Uno","Dos"]})";

// Six technologies and eleven icons: one of each more than their slots.
std::string records(const char* field, const char* stem, int count) {
    // With count 2 and the stem "ico" the list is
    // [{"icon_picture":"ico0.svg"},{"icon_picture":"ico1.svg"}]. The records name .svg files while
    // SetUp writes .jpg pictures of the same stems, and the tests look for the .jpg folders.
    std::string list = "[";
    for (int i = 0; i < count; ++i)
        list += std::string(i ? "," : "") + "{\"" + field + "\":\"" + stem + std::to_string(i) + ".svg\"}";
    return list + "]";
}

// Builds one databook row in which just the measure, the load range and the code vary. Width,
// series and ring stay 205, 55 and 16 even for "225/45R17", so tests tell rows apart by code or
// measure.
std::string sizeRecord(const std::string& code, const std::string& mesure, const std::string& load = "SL") {
    return R"({"width":"205","series":"55","ring":"16","mesure":")" + mesure +
           R"(","ic_iv":"91V","load_range":")" + load + R"(","side":"BSW","code":")" + code +
           R"(","diameter_mm":"631.9","tire_weight":"8.9","maximum_inflation_pressure":"44",
           "total_width_section_mm":"211","ring_reference":"6.5","recommended_ring_width":"5.5-7.5",
           "maximum_load":"580","depth_mm":"8.0","characteristic":"","utqg":"600 A A","price":"118.40"})";
}

// Product 38 has 43 sizes (a page of 42 rows and one more); product 37 two, one with a "_" value.
std::string databook() {
    // Codes run from 38100 to 38142. The SizeTableThatDoesNotFit test builds its list with the
    // same formula, so a change here has to be made there too.
    std::string many;
    for (int i = 0; i < 43; ++i)
        many += (i ? "," : "") + sizeRecord("38" + std::to_string(100 + i), "225/45R17");
    // 1001 stands before 1002, and the list test presses them the other way round to see which
    // order the table keeps.
    return R"({"37":[)" + sizeRecord("1001", "205/55R16") + "," + sizeRecord("1002", "205/60R16", "X_L") +
           R"(],"38":[)" + many + "]}";
}

// A dataset giving product `id` the texts "<stem> 0" to "<stem> count-1".
std::string numberedTexts(const char* id, const char* stem, int count) {
    // numberedTexts("37", "Línea", 2) gives {"37":["Línea 0","Línea 1"]}. The result names one
    // product, so assigning it to a dataset drops the texts of the others.
    std::string list;
    for (int i = 0; i < count; ++i)
        list += std::string(i ? "," : "") + "\"" + stem + " " + std::to_string(i) + "\"";
    return std::string(R"({")") + id + R"(":[)" + list + "]}";
}

// Writes a picture of one flat value, four bytes to a pixel; the tests look at where a picture
// goes, not at what it shows. The assertion leaves this helper alone, so after a failed write the
// caller goes on with the failure recorded.
void writeJpeg(const std::string& path, int width, int height) {
    Texture t{"", width, height, Pixels(static_cast<size_t>(width * height * 4), 128)};
    ASSERT_TRUE(Files::writeBytes(path, ImageDecoder::encodeJpeg(t)));
}

// A screen that opens detail panels and shows documents: its element group and the two holders.
void sheetScreen(SceneObject& root) {
    SceneObject& content = ScreenHeader::addSectionFrame(root, "Ficha técnica");
    SceneObject& grid = ScreenParts::place(content, "grid", {0, 0}, {600, 800});
    ScreenParts::place(content, "Elementos", {0, 0}, {0, 0}).add<Elementos>().elementos = {&grid};
    ScreenParts::fill(content, "Detalle").tag = "detalle";
    // finished() finds the preview's holder by this tag and counts its children, so the tag has to
    // stay in step with it.
    ScreenParts::fill(content, "PDF").tag = "PDF";
    ScreenParts::addScreenServices(root);
}

// A seller in Peru with a small catalogue, a detail panel open and the technical-sheet pictures in
// the storage folder.
class TechnicalSheetDocument : public ::testing::Test {
protected:
    // Puts the complete store in LoadJSONS::_instance before the app starts, so the catalogue and
    // the seller are there from the first frame. Tests that need other texts replace a single
    // dataset in this same store before they call press().
    void SetUp() override {
        auto store = std::make_shared<LoadJSONS>();
        store->itemDataUTQGS = JsonDocument::parse(kUtqgs);
        store->itemDataTechnologies =
            JsonDocument::parse(R"({"37":)" + records("technology_picture", "tec", 6) + "}");
        store->itemDataIcons = JsonDocument::parse(R"({"37":)" + records("icon_picture", "ico", 11) + "}");
        store->itemDataCharacteristics = JsonDocument::parse(kCharacteristics);
        store->itemDataBenefits = JsonDocument::parse(kBenefits);
        store->itemDataDatabook = JsonDocument::parse(databook());
        store->pais = "peru";
        store->nombre_vendedor = "Ana Quispe";
        store->email_vendedor = "ana@example.org";
        LoadJSONS::_instance = store;
        app.start("Menu");
        // The screen has to be registered under its name before the change to it, and the two
        // frames let that change take place before a panel is opened.
        app.engine->registerScreen("FichaTecnica", sheetScreen);
        app.engine->changeScreen("FichaTecnica");
        app.frames(2);
        // Eleven icons, and technologies in the first six rounds. Every listed picture exists, so
        // when the sixth technology and the eleventh icon are not drawn, it is for want of a slot
        // and not of a file.
        for (int i = 0; i < 11; ++i) {
            if (i < 6)
                writeJpeg(app.storage + "/tecnologias134x116/tec" + std::to_string(i) + ".jpg", 134, 116);
            writeJpeg(app.storage + "/tessaro110x125gris/ico" + std::to_string(i) + ".jpg", 110, 125);
        }
        // The name matches the "foto_" + id that press() hands over for product 37. No such file
        // is written for product 38.
        writeJpeg(app.storage + "/llantas346x425/foto_37.jpg", 346, 425);
    }

    // Opens the panel of a product and presses its technical-sheet button for the given codes.
    Detalle& press(const std::string& id, const std::string& name, Texts codes) {
        Detalle* panel = Detalle::open(DetalleTemplates::panel(),
                                       {id, "3", "Frase de " + id, name, "foto_" + id, "205/55R16"});
        // These checks are EXPECT because a fatal ASSERT returns without a value, which does not
        // compile in a function that returns a reference.
        EXPECT_NE(panel, nullptr);
        // The panel gets a frame first, and its codes are replaced just before the tap, so the
        // sheet is built from the codes of the test and not from the size the panel was opened
        // with.
        app.frames(1);
        *panel->product_codigo = std::move(codes);
        EXPECT_TRUE(app.driver->scrollIntoView("btn_generarfichatecnica")) << app.driver->lastError();
        EXPECT_TRUE(app.driver->tap("btn_generarfichatecnica")) << app.driver->lastError();
        return *panel;
    }
    // Runs frames until the document preview is gone.
    bool finished() {
        // Gives false when the limit of 10 runs out first. An empty holder counts as finished, so
        // the call means something only after press() has put a preview there.
        return app.driver->until([this] { return app.engine->findWithTag("PDF")->childCount() == 0; }, 10);
    }
    // The file grows by a line for each share during a test, so back() is the latest one and the
    // size is the number of shares so far.
    std::vector<std::shared_ptr<const JsonDocument>> shares() const {
        return JsonLines::read(app.folder + "/shares.jsonl");
    }
    // Matches any part of the picture's path: a folder such as "/tecnologias134x116/" gathers a
    // whole group, a file name one picture or its repeats, as with the separator that is drawn
    // several times.
    std::vector<PdfCall> pictures(const std::string& fragment) const {
        std::vector<PdfCall> found;
        for (const auto& call : recorder.recording->of(PdfCall::Kind::Picture))
            if (call.text.find(fragment) != std::string::npos) found.push_back(call);
        return found;
    }
    // The texts drawn from `from` down to `to` (baselines), top first.
    std::vector<PdfCall> textsBetween(float from, float to, int page = 1) const {
        // The upper bound is included and the lower one is not. From 865 to 718 takes the
        // baselines 835 and 745 but leaves out a heading on 717.
        std::vector<PdfCall> found;
        for (const auto& call : recorder.recording->of(PdfCall::Kind::Text))
            if (call.page == page && call.y <= from && call.y > to) found.push_back(call);
        return found;
    }

    // Declared before the app because members are built in this order and destroyed in reverse:
    // recording is installed before the app exists and outlives it.
    PdfRecorder::Installed recorder;
    TestApp app;
};

// Follows one sheet from the press to the close. The preview's labels have to be read in the
// middle, while the document is being built, since finished() returns only when the preview is
// gone.
TEST_F(TechnicalSheetDocument, HeaderRatingsAndPicturesStandWhereTheSheetPutsThem) {
    Detalle& panel = press("37", "Ruta HT", {"1001"});
    EXPECT_FALSE(panel.obj().activeSelf()); // the panel makes way for the preview
    app.frames(1);
    ASSERT_TRUE(PDF::_instance);
    EXPECT_EQ(PDF::_instance->nombre->text, "Ruta HT");
    EXPECT_EQ(PDF::_instance->frase->text, "Frase de 37");
    EXPECT_TRUE(PDF::_instance->logo->sprite);
    ASSERT_TRUE(finished());
    EXPECT_TRUE(panel.obj().activeSelf()); // shown again by the close
    const auto& rec = *recorder.recording;
    EXPECT_EQ(rec.title, "Rodavia");
    EXPECT_EQ(rec.author, "App");

    // The band: an empty 403-wide cell and the name on grey, 80 high from 1744; the logo over it.
    const auto fills = rec.of(PdfCall::Kind::Fill);
    // Fatal, since the lines below index the list; a shorter one would be read past its end.
    ASSERT_GE(fills.size(), 2u);
    EXPECT_FLOAT_EQ(fills[0].x, 30);
    // y is the lower edge of a fill: a band 80 high from 1744 has it at 1664.
    EXPECT_FLOAT_EQ(fills[0].y, 1744 - 80);
    EXPECT_FLOAT_EQ(fills[0].width, 403);
    // Next to the 403 of the empty cell this makes 1186, so a band that begins at 30 ends at 1216.
    EXPECT_FLOAT_EQ(fills[1].width, 783);
    EXPECT_EQ(fills[1].color, PdfColor::grey(0.5f));
    const auto name = rec.texts("Ruta HT");
    ASSERT_EQ(name.size(), 1u);
    EXPECT_EQ(name[0].color, PdfColor::grey(1));
    EXPECT_FLOAT_EQ(name[0].size, 36);
    const auto phrase = rec.texts("Frase de 37");
    ASSERT_EQ(phrase.size(), 1u);
    EXPECT_FLOAT_EQ(phrase[0].x, 50);
    // The first baseline stands 30 under the top of the text block, here 1625. The lists keep the
    // same step, with 835 as their first line under 865.
    EXPECT_FLOAT_EQ(phrase[0].y, 1655 - 30);

    // Ratings in the brand colour, dataset values outside the fixed products.
    const auto utqg = rec.texts("UTQG:");
    ASSERT_EQ(utqg.size(), 1u);
    EXPECT_EQ(utqg[0].color, kTessaro);
    EXPECT_FLOAT_EQ(utqg[0].y, 1510);
    // The 600 is the TREADWEAR value of kUtqgs, drawn as a text of its own beside its label.
    EXPECT_EQ(rec.texts("600").size(), 1u);
    EXPECT_EQ(rec.texts("Treadwear:").size(), 1u);

    // Pictures in drawing order: separators, five technologies, the band, ten icons, product, logo.
    const auto all = rec.of(PdfCall::Kind::Picture);
    // A loose floor that guards the indexing. Five technologies, ten icons, the band, the product,
    // the logo and the column titles make 19, and the two separators checked next bring it to 21.
    ASSERT_GE(all.size(), 20u);
    EXPECT_NE(all[0].text.find("/jpgs/bg_separador_tessaro.jpg"), std::string::npos);
    EXPECT_FLOAT_EQ(all[0].y, 1492);
    EXPECT_FLOAT_EQ(all[1].y, 1445);
    const auto technologies = pictures("/tecnologias134x116/");
    // Six are listed, so index 4 is the last slot, and its position shows that the row is filled
    // to its end. The icons below work the same way with eleven listed and index 9.
    ASSERT_EQ(technologies.size(), 5u);
    EXPECT_FLOAT_EQ(technologies[4].x, 1053);
    EXPECT_FLOAT_EQ(technologies[4].y, 1180);
    const auto icons = pictures("/tessaro110x125gris/");
    ASSERT_EQ(icons.size(), 10u);
    EXPECT_FLOAT_EQ(icons[9].x, 1083);
    EXPECT_FLOAT_EQ(icons[9].y, 974);
    const auto band = pictures("bg_caracteristicas_tessaro.jpg");
    ASSERT_EQ(band.size(), 1u);
    EXPECT_FLOAT_EQ(band[0].y, 870);
    EXPECT_FLOAT_EQ(band[0].height, 70); // up to 940: behind the whole title, under the icons at 974
    const auto product = pictures("/llantas346x425/foto_37.jpg");
    ASSERT_EQ(product.size(), 1u);
    EXPECT_FLOAT_EQ(product[0].x, 23);
    EXPECT_FLOAT_EQ(product[0].y, 1139);
    const auto logo = pictures("logo_tessaro.jpg");
    ASSERT_EQ(logo.size(), 1u);
    // 30 and 1664 are the left and lower edges of the empty cell checked above, so the logo stands
    // in the space the band leaves for it.
    EXPECT_FLOAT_EQ(logo[0].x, 30);
    EXPECT_FLOAT_EQ(logo[0].y, 1664);
    EXPECT_NE(all.back().text.find("tabla_pdf.jpg"), std::string::npos); // the column titles come last
}

TEST_F(TechnicalSheetDocument, ListsAreMeasuredAsTheyArePrintedAndTheTableFollows) {
    // The codes go in as 1002, 1001, against the databook's order, so the row checks at the end
    // tell the two orders apart.
    press("37", "Ruta HT", {"1002", "1001"});
    ASSERT_TRUE(finished());
    const auto& rec = *recorder.recording;
    const auto title = rec.texts("Características:");
    ASSERT_EQ(title.size(), 1u);
    EXPECT_FLOAT_EQ(title[0].x, 56);
    EXPECT_FLOAT_EQ(title[0].y, 900);
    EXPECT_EQ(title[0].color, PdfColor::grey(1));
    // The long entry wraps: four printed lines, 30 apart from 835, so the last one stands on 745
    // and "Beneficios:" 28 under it, where its capitals clear that line's descenders.
    const auto lines = textsBetween(865, 745 - 28 + 1);
    // The baselines are 835 and 805 for the short entries and 775 and 745 for the two halves of
    // the long one. If the measuring counted entries instead of printed lines, the heading below
    // would land on the last line.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].text, "- Primera");
    EXPECT_FLOAT_EQ(lines[0].y, 835);
    EXPECT_FLOAT_EQ(lines[3].y, 745);
    const auto benefits = rec.texts("Beneficios:");
    ASSERT_EQ(benefits.size(), 1u);
    EXPECT_FLOAT_EQ(benefits[0].y, 717);
    // The same separator picture is used higher up too, so the last one drawn is the one under
    // "Beneficios:", 15 below its baseline. The first benefit follows 30 lower, at 672.
    EXPECT_EQ(pictures("bg_separador_tessaro.jpg").back().y, 702);
    const auto firstBenefit = rec.texts("- Uno");
    ASSERT_EQ(firstBenefit.size(), 1u);
    EXPECT_FLOAT_EQ(firstBenefit[0].y, 672);

    // Table from 717 - 60 - 201 = 456: titles at 421, rows of 35 from 421 in databook order.
    const auto table = pictures("tabla_pdf.jpg");
    ASSERT_EQ(table.size(), 1u);
    EXPECT_FLOAT_EQ(table[0].x, 14);
    // The picture's lower edge is 456 - 35 = 421, which is also the upper edge of the first row.
    EXPECT_FLOAT_EQ(table[0].y, 421);
    const auto codes = rec.texts("1001");
    ASSERT_EQ(codes.size(), 1u);
    // A baseline between 386 and 421 lies inside the first row, so 1001 comes first although it
    // was pressed second.
    EXPECT_LT(codes[0].y, 421);
    EXPECT_GT(codes[0].y, 421 - 35);
    // The "X_L" value splits: "L" takes the side's column and the last value drops out.
    EXPECT_EQ(rec.texts("X").size(), 1u);
    EXPECT_EQ(rec.texts("L").size(), 1u);
    // Both size records carry this price, and it is printed once because the split value pushes it
    // out of the second row.
    EXPECT_EQ(rec.texts("118.40").size(), 1u);
    // Height 35 and x 10 single out the row backgrounds; the band's fills begin at 30 and are 80
    // high.
    std::vector<PdfCall> rowFills;
    for (const auto& fill : rec.of(PdfCall::Kind::Fill))
        if (fill.height == 35 && fill.x == 10) rowFills.push_back(fill);
    ASSERT_EQ(rowFills.size(), 2u);
    EXPECT_EQ(rowFills[0].color, kTessaro);
    EXPECT_FLOAT_EQ(rowFills[0].y, 421 - 35);
    EXPECT_EQ(rowFills[1].color, kLightGrey);
    EXPECT_FLOAT_EQ(rowFills[1].y, 421 - 70);
    EXPECT_EQ(rec.texts("1002").front().y, rec.texts("X").front().y); // second row: the code after "X"
    // An empty list means that no two texts of the document overlap.
    EXPECT_EQ(textOverText(rec), Texts{});
}

// The 24 benefits take 720, which would put the table start at 845 - 720 - 201 = -76, below the
// page. The 43 rows then need two more pages, and each of these begins with the column titles.
TEST_F(TechnicalSheetDocument, SizeTableThatDoesNotFitStartsOnANewPageWithItsTitles) {
    // Product 38: no characteristics, 24 benefits and 43 sizes.
    LoadJSONS::_instance->itemDataBenefits = JsonDocument::parse(numberedTexts("38", "Beneficio", 24));
    Texts codes;
    // Every code has a row in the databook, so all 43 sizes are chosen.
    for (int i = 0; i < 43; ++i)
        codes.push_back("38" + std::to_string(100 + i));
    press("38", "Cumbre", codes);
    ASSERT_TRUE(finished());
    const auto& rec = *recorder.recording;
    // An empty list measures nothing: "Beneficios:" at 845, the table start 845 - 720 - 201 < 51.
    EXPECT_FLOAT_EQ(rec.texts("Beneficios:").at(0).y, 845);
    const auto table = pictures("tabla_pdf.jpg");
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table[0].page, 2);
    EXPECT_FLOAT_EQ(table[0].y, 1500);
    EXPECT_EQ(table[1].page, 3);
    std::vector<PdfCall> rowFills;
    for (const auto& fill : rec.of(PdfCall::Kind::Fill))
        if (fill.height == 35 && fill.x == 10) rowFills.push_back(fill);
    ASSERT_EQ(rowFills.size(), 43u);
    EXPECT_EQ(rowFills[0].page, 2);
    // On a new page the rows begin at 1485, 15 under the lower edge of the titles; on the first
    // page they join the titles directly.
    EXPECT_FLOAT_EQ(rowFills[0].y, 1485 - 35);
    EXPECT_EQ(rowFills[41].page, 2);
    // Row 41 is the 42nd: 1485 - 42 x 35 = 15. Another row would reach -20, so the next one opens
    // page 3.
    EXPECT_FLOAT_EQ(rowFills[41].y, 50 - 35);
    EXPECT_EQ(rowFills[42].page, 3);
    EXPECT_FLOAT_EQ(rowFills[42].y, 1485 - 35);
    // The colour goes by the row's index: 41 is odd and grey, 42 is even and takes the brand
    // colour at the top of its page.
    EXPECT_EQ(rowFills[41].color, kLightGrey);
    EXPECT_EQ(rowFills[42].color, kTessaro);
}

TEST_F(TechnicalSheetDocument, ColumnTitlesGoWithTheFirstRow) {
    // 19 benefits put the table start at 845 - 570 - 201 = 74: the titles would fit there but the
    // first row would not, so both start the next page; without rows the titles stay.
    std::string list = R"({"38":[)";
    // 19 entries of 30 each give the 570 in the sum above. With one entry more or less the table
    // start moves by 30, and the test no longer stands at this edge.
    for (int i = 0; i < 19; ++i)
        list += std::string(i ? "," : "") + "\"Beneficio " + std::to_string(i) + "\"";
    LoadJSONS::_instance->itemDataBenefits = JsonDocument::parse(list + "]}");
    struct Case {
        Texts codes;
        int page;
        float y;
    };
    // The titles would stand at 74 - 35 = 39, and a first row under them would end at 4.
    // "sin_codigo" matches no size, so the second case has titles and no rows.
    for (const auto& [codes, page, y] : {Case{{"38100"}, 2, 1500}, Case{{"sin_codigo"}, 1, 74 - 35}}) {
        // One recorder serves both rounds; without clearing, the second would also count the
        // titles drawn in the first.
        recorder.recording->calls.clear();
        press("38", "Cumbre", codes);
        ASSERT_TRUE(finished());
        const auto table = pictures("tabla_pdf.jpg");
        ASSERT_EQ(table.size(), 1u) << codes[0];
        EXPECT_EQ(table[0].page, page) << codes[0];
        EXPECT_FLOAT_EQ(table[0].y, y) << codes[0];
        // Closes the panel and gives it a frame to go, so the next press() opens its own.
        Detalle::_instance->desactivardetalle();
        app.frames(1);
    }
}

// With the heading on 717, as in the list test, 30 lines of 30 would end at 717 - 900 = -183. The
// heading moves to page 2 with its list instead of staying behind alone.
TEST_F(TechnicalSheetDocument, LongBenefitsStartANewPage) {
    LoadJSONS::_instance->itemDataBenefits = JsonDocument::parse(numberedTexts("37", "Beneficio", 30));
    press("37", "Ruta HT", {"1001"});
    ASSERT_TRUE(finished());
    const auto& rec = *recorder.recording;
    const auto title = rec.texts("Beneficios:");
    ASSERT_EQ(title.size(), 1u);
    EXPECT_EQ(title[0].page, 2);
    // No text, the table's included, may stand below the lower edge of a page.
    for (const auto& text : rec.of(PdfCall::Kind::Text))
        EXPECT_GE(text.y, 0) << text.text;
}

TEST_F(TechnicalSheetDocument, LongCharacteristicsGoOnOnANewPageAndTheBenefitsFollow) {
    LoadJSONS::_instance->itemDataCharacteristics = JsonDocument::parse(numberedTexts("37", "Línea", 35));
    press("37", "Ruta HT", {"1001"});
    ASSERT_TRUE(finished());
    const auto& rec = *recorder.recording;
    // 27 lines fit above the bottom margin of page 1 (835 down to 55); the other 8 stand on
    // page 2 from 1670 down to 1460, and "Beneficios:" 20 under their end.
    const auto line = [&](int i) { return rec.texts("- Línea " + std::to_string(i)).at(0); };
    // 835 - 26 x 30 = 55 is the last baseline above the margin; the next would be 25.
    EXPECT_EQ(line(26).page, 1);
    EXPECT_FLOAT_EQ(line(26).y, 55);
    EXPECT_EQ(line(27).page, 2);
    EXPECT_FLOAT_EQ(line(27).y, 1670);
    // Eight lines are left over: 1670 - 7 x 30 = 1460.
    EXPECT_FLOAT_EQ(line(34).y, 1460);
    const auto title = rec.texts("Beneficios:");
    ASSERT_EQ(title.size(), 1u);
    EXPECT_EQ(title[0].page, 2);
    EXPECT_FLOAT_EQ(title[0].y, 1432); // 1700 - 8 x 30 - 28: clear of the last line's descenders
    EXPECT_EQ(textOverText(rec), Texts{});
    // at() throws when the text was not drawn, which fails the test instead of reading an empty
    // list.
    EXPECT_EQ(rec.texts("- Uno").at(0).page, 2);
    // Stricter than the check for long benefits: on every page the texts stay at or above 50, not
    // just on the paper.
    for (const auto& text : rec.of(PdfCall::Kind::Text))
        EXPECT_GE(text.y, 50) << text.text;
}

TEST_F(TechnicalSheetDocument, FileNameEventAndShare) {
    // A space becomes "_" and a slash is dropped while dots stay. So "../../fuera" turns into the
    // plain file name "....fuera.pdf" and the sheet is still written directly in the storage
    // folder.
    struct Case {
        const char* name;
        const char* file;
    };
    for (auto [name, file] :
         {Case{"Ruta HT/Plus 2", "Ruta_HTPlus_2.pdf"}, {"../../fuera", "....fuera.pdf"}}) {
        press("37", name, {"1001"});
        ASSERT_TRUE(finished()) << name;
        // The recording and the shares run on through both cases, so the latest entry is the one
        // that belongs to this press.
        const auto writes = recorder.recording->of(PdfCall::Kind::Write);
        ASSERT_FALSE(writes.empty());
        EXPECT_EQ(writes.back().text, app.storage + "/" + file);
        EXPECT_EQ(shares().back()->root()["file"].text(), app.storage + "/" + file);
        EXPECT_EQ(shares().back()->root()["subject"].text(), "CRODAVIA");
        EXPECT_EQ(shares().back()->root()["text"].text(), "Detalle");
        const auto event = app.analytics().back();
        EXPECT_EQ(event.name, name); // as handed over
        // Country, name and email are the three seller values that SetUp puts in the store.
        EXPECT_EQ(event.params, (AnalyticsParams{{"country", std::string("peru")},
                                                 {"name", std::string("Ana Quispe")},
                                                 {"email", std::string("ana@example.org")},
                                                 {"pdf", 0.0}}));
        Detalle::_instance->desactivardetalle();
        app.frames(1);
    }
    EXPECT_EQ(shares().size(), 2u);
}

// The button has already started the document when the method is called twice more, once in the
// same frame and once a frame later. The calls go straight to the method because the panel is
// inactive by then.
TEST_F(TechnicalSheetDocument, FurtherPressesWhileBuildingAreIgnored) {
    Detalle& panel = press("37", "Ruta HT", {"1001"});
    panel.fgenerarfichatecnica();
    app.frames(1);
    panel.fgenerarfichatecnica();
    ASSERT_TRUE(finished());
    EXPECT_EQ(shares().size(), 1u);
    EXPECT_EQ(recorder.recording->of(PdfCall::Kind::Write).size(), 1u);
    size_t events = 0;
    // Adds 1 for a true comparison and 0 otherwise, which leaves other events of the app out of
    // the count.
    for (const auto& event : app.analytics())
        events += event.name == "Ruta HT";
    EXPECT_EQ(events, 1u);
    EXPECT_TRUE(panel.obj().activeSelf());
}

// Two ways to end without a file: the write fails, or the name is refused. In both the preview
// still closes and no share is recorded.
TEST_F(TechnicalSheetDocument, FailedWriteOrRefusedNameSharesNothing) {
    recorder.recording->failWrites = true;
    // Stands before the press, so messages logged while the document is built are captured; it
    // goes on until the test ends.
    Log::Capture log;
    Detalle& panel = press("37", "Ruta HT", {"1001"});
    ASSERT_TRUE(finished());
    EXPECT_TRUE(log.contains("ERROR: "));
    EXPECT_TRUE(shares().empty());
    EXPECT_TRUE(panel.obj().activeSelf());

    // Writing works again from here, so the second sheet can fail only because of its name.
    recorder.recording->failWrites = false;
    panel.desactivardetalle();
    app.frames(1);
    press("37", "Ruta\tHT", {"1001"}); // a control character would make a name outside the rules
    ASSERT_TRUE(finished());
    EXPECT_TRUE(shares().empty());
    EXPECT_TRUE(log.contains("ERROR: technical sheet not written"));
}

// A device that finished a first sync with the sample catalogue for a seller in Peru, on the
// tyre selector.
class TechnicalSheetFromTheSelector : public ::testing::Test {
protected:
    // A failed ASSERT in SetUp keeps the test body from running, so the test can count on standing
    // in the selector. No recorder is installed here, and the sheet becomes a real file.
    void SetUp() override {
        ASSERT_TRUE(app.sampleSellerDevice("peru;Ana Quispe;1;ana@example.org"));
        app.start();
        ASSERT_TRUE(app.driver->untilScreen("Menu", 10));
        ASSERT_TRUE(app.driver->tap("btn_tireselector"));
        ASSERT_TRUE(app.driver->untilScreen("TireSelector", 10));
        app.frames(2);
    }

    // Collects what a command prints to its standard output, in blocks of up to 4096 bytes until a
    // read gives none. Error output and exit status are not collected: a command that cannot run
    // gives an empty text, and the searches in it then fail.
    static std::string run(const std::string& command) {
        std::string output;
        if (FILE* pipe = popen(command.c_str(), "r")) {
            char buffer[4096];
            while (size_t n = fread(buffer, 1, sizeof buffer, pipe))
                output.append(buffer, n);
            pclose(pipe);
        }
        return output;
    }

    TestApp app;
};

// Covers the path the other fixture replaces: the size search, the card, a second size chosen in
// the panel, the button, and the file as other programs read it.
TEST_F(TechnicalSheetFromTheSelector, PanelButtonWritesAndSharesTheSheet) {
    ASSERT_TRUE(app.driver->tap("fil_medida"));
    app.frames(2);
    ASSERT_TRUE(app.driver->choose("DropDown_ancho_tire", "205"));
    ASSERT_TRUE(app.driver->choose("DropDown_serie_tire", "55"));
    ASSERT_TRUE(app.driver->choose("DropDown_rin_tire", "16"));
    ASSERT_TRUE(app.driver->tap("btn_buscar"));
    app.frames(8);
    ASSERT_TRUE(app.driver->tap("btn_llanta"));
    app.frames(2);
    ASSERT_TRUE(Detalle::_instance);
    ASSERT_EQ(Detalle::_instance->product_nombre, "Trayecto VX");
    // One more size chosen in the panel: 215/60R16 comes in two load indexes.
    ASSERT_TRUE(app.driver->choose("DropDown_ancho_detalle", "215"));
    ASSERT_TRUE(app.driver->choose("DropDown_serie_detalle", "60"));
    ASSERT_TRUE(app.driver->choose("DropDown_rin_detalle", "16"));
    ASSERT_TRUE(app.driver->tap("btn_seleccionar"));
    app.frames(1);
    ASSERT_TRUE(app.driver->tap("btn_generarfichatecnica"));
    app.frames(1);
    EXPECT_EQ(app.driver->text("nombre"), "Trayecto VX");
    // One code for the 205/55R16 the search began with and two for 215/60R16.
    EXPECT_EQ(PDF::_instance->listproducts.size(), 3u);
    ASSERT_TRUE(
        app.driver->until([this] { return !JsonLines::read(app.folder + "/shares.jsonl").empty(); }, 10));
    // The wait above ends with the share, not with the preview, so two more frames let the preview
    // close and the panel return.
    app.frames(2);
    EXPECT_EQ(app.engine->findWithTag("PDF")->childCount(), 0);
    EXPECT_TRUE(Detalle::_instance->obj().activeSelf());

    const std::string pdf = app.storage + "/Trayecto_VX.pdf";
    ASSERT_TRUE(std::filesystem::exists(pdf));
    const std::string info = run("pdfinfo '" + pdf + "'");
    EXPECT_NE(info.find("Rodavia"), std::string::npos) << info;
    // The line break after the 1 matters: without it a count of 10 or more would match too. The
    // blanks are the padding pdfinfo puts after its labels.
    EXPECT_NE(info.find("Pages:           1\n"), std::string::npos) << info;
    EXPECT_NE(info.find("1240 x 1754 pts"), std::string::npos) << info;
    // "-layout" keeps the texts in their places on the page, so the order of two codes in the
    // output is the order of their rows. The final "-" sends the text to standard output, where
    // run() reads it.
    const std::string text = run("pdftotext -layout '" + pdf + "' -");
    for (const char* shown : {"Trayecto VX", "Características:", "Beneficios:", "UTQG:", "Treadwear:",
                              "104163", "104184", "104191", "205/55R16", "215/60R16"})
        EXPECT_NE(text.find(shown), std::string::npos) << shown << "\n" << text;
    EXPECT_LT(text.find("104163"), text.find("104184"));
    const auto shares = JsonLines::read(app.folder + "/shares.jsonl");
    ASSERT_EQ(shares.size(), 1u);
    EXPECT_EQ(shares[0]->root()["file"].text(), pdf);
    EXPECT_EQ(shares[0]->root()["subject"].text(), "CRODAVIA");
    EXPECT_EQ(app.analytics().back().name, "Trayecto VX");
    // With the variable set, the sheet is also copied to the path it holds, to be looked at after
    // the test. copy_file throws if that file already exists.
    if (const char* keep = std::getenv("RODAVIA_KEEP_SHEET")) std::filesystem::copy_file(pdf, keep);
}
} // namespace
