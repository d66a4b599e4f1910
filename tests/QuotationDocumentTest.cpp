/*
 * Builds quotation documents from a saved cart through the real quotation screen and checks their
 * layout, the file written, the share and the analytics events. The fixture prepares a logged-in
 * seller, walks from the menu to the screen, fills in rows and presses the document button. Layout
 * tests install a PdfRecorder and compare the recorded drawing calls with exact positions, where y
 * grows upwards from the bottom of the page. One test works without the recorder and reads the
 * finished file with pdftotext and pdfinfo, so both tools must be installed where it runs.
 */
#include "quotation/QuotationDocument.h"
#include "catalogue/CatalogueDatasets.h"
#include "catalogue/LoadJSONS.h"
#include "platform/controls/InputField.h"
#include "platform/controls/Label.h"
#include "platform/core/Files.h"
#include "platform/core/JsonLines.h"
#include "platform/core/Log.h"
#include "platform/core/Serializer.h"
#include "platform/engine/Engine.h"
#include "platform/pdf/PdfRecorder.h"
#include "quotation/FiltrosCotizador.h"
#include "support/DocumentInk.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <sstream>

namespace {
using TextList = std::vector<std::string>;

// Saved cart entries. The number before the first underscore is the product's id: the technology
// and icon test files its records under "11" to match this one.
constexpr const char* kTrayecto = "11_205_55_16_89V__205/55R16_118.40";
constexpr const char* kUrbano = "41_205_55_16_89H__205/55R16_104.42";
// No product record has the id 999, so this entry shows what happens to an item the catalogue does
// not know.
constexpr const char* kUnknown = "999_205_55_16_89H__205/55R16_104.42";

// "cotizacion" followed by six digits and ".pdf".
bool isQuotationFileName(const std::string& name) {
    const std::string head = "cotizacion", tail = ".pdf";
    // The length must be 10 + 6 + 4 = 20. Checking it first keeps the iterators below in range and
    // leaves exactly six characters between head and tail.
    if (name.size() != head.size() + 6 + tail.size()) return false;
    if (!name.starts_with(head) || !name.ends_with(tail)) return false;
    // The character is taken as unsigned because std::isdigit is undefined for negative values,
    // which the bytes of accented letters can be.
    return std::all_of(name.begin() + head.size(), name.end() - tail.size(),
                       [](unsigned char c) { return std::isdigit(c); });
}

// The value of one "Field:   value" line of pdfinfo's output, without the padding.
std::string infoField(const std::string& info, const std::string& field) {
    std::istringstream lines(info);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with(field + ":")) {
            // The search starts just past the colon. A line with nothing but padding after it
            // gives an empty text, as does a field that is not found.
            const auto begin = line.find_first_not_of(' ', field.size() + 1);
            return begin == std::string::npos ? "" : line.substr(begin);
        }
    return "";
}

TEST(QuotationDocumentTexts, DiscountUnitPriceAndIvaLabel) {
    // An empty discount and a lone percent sign both print as "0%"; a typed number only gains the
    // sign.
    for (auto [typed, shown] : {std::pair{"", "0%"}, {"%", "0%"}, {"15", "15%"}, {"7.5", "7.5%"}})
        EXPECT_EQ(QuotationDocument::discountText(typed), shown) << typed;
    for (auto [typed, shown] :
         {std::pair{"1500", "$1,500.00"}, {"", "$0.00"}, {"12.5", "$12.50"}, {"abc", "$0.00"}})
        EXPECT_EQ(QuotationDocument::unitPriceText(typed), shown) << typed;
    // A country that is not in the rates falls back to 12%, the same label as Ecuador.
    for (auto [pais, label] : {std::pair{"chile", "IVA 19%"},
                               {"ecuador", "IVA 12%"},
                               {"peru", "IVA 18%"},
                               {"mexico", "IVA 16%"},
                               {"narnia", "IVA 12%"}})
        EXPECT_EQ(QuotationDocument::ivaLabel(LoadJSONS::kDefaultIva, pais), label) << pais;
}

// A logged-in device with the sample catalogue and a saved cart, on the quotation screen.
class QuotationDocumentScreen : public ::testing::Test {
protected:
    // The seller and the cart are written to the device before the app starts, and the screen is
    // then reached through the menu as a seller would. A failed ASSERT leaves only this function,
    // so the calling test runs on.
    void open(const TextList& cart, const std::string& country = "ecuador") {
        ASSERT_TRUE(app.sampleSellerDevice(country + ";Ana Quispe;1;ana@example.org"));
        ASSERT_TRUE(Serializer::write(app.file("/listaCompras.gd"), cart));
        app.start();
        ASSERT_TRUE(app.driver->untilScreen("Menu", 10));
        ASSERT_TRUE(app.driver->tap("btn_cotizador"));
        ASSERT_TRUE(app.driver->untilScreen("Cotizador", 10));
        app.frames(2);
    }
    // The tag must exist on the current screen, as the result is dereferenced unchecked.
    SceneObject& holder(const char* tag) const { return *app.engine->findWithTag(tag); }
    void typeInto(SceneObject& row, const char* child, const std::string& text) {
        auto* input = row.findDescendant(child)->get<InputField>();
        // Emptied first, so that a value already in the field cannot mix with the typed text.
        input->setText("");
        input->type(text);
    }
    // Finds the first live row of that name. Destroyed children can still be listed under their
    // parent, hence the alive() test. The result is null when there is no such row, so callers
    // that dereference it must have added the row first.
    SceneObject* row(const char* tag, const std::string& name) const {
        for (const auto& child : holder(tag).children())
            if (child->alive() && child->name == name) return child.get();
        return nullptr;
    }
    // More tyre rows, cloned from the row template the way the screen makes them.
    void addTyreRows(int count) {
        FiltrosCotizador* quotation = FiltrosCotizador::_instance.get();
        for (int n = 0; n < count; ++n) {
            SceneObject& extra = app.engine->clone(quotation->item, holder("llantascotizador"));
            // The name begins like the cart entry, and the suffix keeps each clone distinct from
            // the row loaded from the cart.
            extra.name = std::string(kTrayecto) + "x" + std::to_string(n);
        }
        app.frames(2);
    }
    // Presses the document button and runs the frames until the document is closed.
    void makeDocument() {
        // The button may lie outside the visible part of the scroll view, so it is scrolled to
        // before the tap.
        ASSERT_TRUE(app.driver->scrollIntoView("btn_pdf")) << app.driver->lastError();
        ASSERT_TRUE(app.driver->tap("btn_pdf")) << app.driver->lastError();
        // Also relies on building() turning false after a failed write; otherwise the wait would
        // run out and the assertion fail.
        ASSERT_TRUE(app.driver->until([] { return !QuotationDocument::_instance->building(); }, 30));
        app.frames(2);
    }
    struct Share {
        std::string file, subject, text;
    };
    std::vector<Share> shares() const {
        std::vector<Share> found;
        for (const auto& record : JsonLines::read(app.folder + "/shares.jsonl")) {
            const JsonValue r = record->root();
            found.push_back({std::string(r["file"].text()), std::string(r["subject"].text()),
                             std::string(r["text"].text())});
        }
        return found;
    }
    // Directory order is unspecified, so check the count before relying on an element.
    std::vector<std::string> documents() const {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(app.storage))
            if (entry.path().extension() == ".pdf") found.push_back(entry.path().filename().string());
        return found;
    }
    // Keeps the order of drawing and drops the page, so positions on different pages appear side
    // by side in one list.
    static std::vector<float> yOf(const std::vector<PdfCall>& calls) {
        std::vector<float> ys;
        for (const auto& call : calls)
            ys.push_back(call.y);
        return ys;
    }
    // Matching by the end of the path leaves out where the pictures are stored. Including the
    // folder, as in "llantas132x162/trayecto_vx.jpg", tells the small picture of a product from
    // its 220x270 one.
    static std::vector<PdfCall> pictures(const PdfRecording& recording, std::string_view ending) {
        std::vector<PdfCall> found;
        for (const auto& call : recording.of(PdfCall::Kind::Picture))
            if (call.text.ends_with(ending)) found.push_back(call);
        return found;
    }

    TestApp app;
};

TEST_F(QuotationDocumentScreen, LaysOutLinesServicesTotalsAndProductBlocks) {
    // Has to outlive the building of the document, since the test reads all its calls from this
    // recording.
    PdfRecorder::Installed recorder;
    open({kTrayecto, kUrbano});
    // Adds the service row named "0", which typeInto() looks up below; without this tap row()
    // would return null.
    ASSERT_TRUE(app.driver->tap("btn_adicional_0"));
    app.frames(2);
    typeInto(*row("adicionales", "0"), "txt_vunitario", "1500");
    typeInto(*row("llantascotizador", kTrayecto), "txt_descuento", "15");
    ASSERT_TRUE(app.driver->type("InputField_nombre", "José Núñez"));
    app.frames(2);
    makeDocument();

    const PdfRecording& r = *recorder.recording;
    EXPECT_EQ(r.title, "Rodavia");
    EXPECT_EQ(r.author, "App");
    ASSERT_EQ(r.texts("José Núñez").size(), 1u);
    EXPECT_EQ(r.texts("José Núñez")[0].y, 1610);
    ASSERT_EQ(r.texts("Ana Quispe").size(), 1u);
    EXPECT_EQ(r.texts("Ana Quispe")[0].y, 1530);
    // The column titles: Bold 20, each centred over its own span.
    struct Title {
        const char* text;
        float x, width;
    };
    for (const Title& title :
         {Title{"Detalle del Producto", 205, 335}, Title{"Cantidad", 545, 155},
          Title{"V. Unitario", 705, 169}, Title{"Descuento", 879, 161}, Title{"V. Total", 1045, 174}}) {
        const auto drawn = r.texts(title.text);
        ASSERT_EQ(drawn.size(), 1u) << title.text;
        EXPECT_EQ(drawn[0].font, PdfFont::HelveticaBold) << title.text;
        EXPECT_EQ(drawn[0].size, 20) << title.text;
        EXPECT_EQ(drawn[0].y, 1370) << title.text;
        // A text's x is its left edge, so half its measured width is added. For "Cantidad" the
        // span's centre is 545 + 155 / 2 = 622.5.
        const float centre = drawn[0].x + PdfWriter::textWidth(title.text, PdfFont::HelveticaBold, 20) / 2;
        EXPECT_NEAR(centre, title.x + title.width / 2, 0.5) << title.text;
    }
    // Tyre lines at p = 1335 and 1155 (others' baseline one line height of 77 below), the
    // service line at s = 1099 - 116 = 983, the totals at t = 983 - 124 = 859.
    EXPECT_EQ(yOf(pictures(r, "bg_itemllanta.jpg")), (std::vector<float>{1175, 995}));
    // The small product picture sits 150 below the line's p: 1335 - 150 = 1185.
    EXPECT_EQ(yOf(pictures(r, "llantas132x162/trayecto_vx.jpg")), (std::vector<float>{1185}));
    // 1335 - 77 = 1258, on the one tyre line with a typed discount.
    EXPECT_EQ(yOf(r.texts("15%")), (std::vector<float>{1258}));
    // The lines without a typed discount: the second tyre at 1155 - 77 = 1078 and the service at
    // 983 - 54 = 929.
    EXPECT_EQ(yOf(r.texts("0%")), (std::vector<float>{1078, 929}));
    // Measured from s = 983, the background lies 104 below and the service's picture 85 below.
    EXPECT_EQ(yOf(pictures(r, "bg_itemadicional.jpg")), (std::vector<float>{879}));
    EXPECT_EQ(yOf(pictures(r, "adicionales_cotizacion/alineacion.jpg")), (std::vector<float>{898}));
    EXPECT_EQ(yOf(r.texts("$1,500.00")).front(), 929);
    EXPECT_EQ(yOf(r.texts("Alineación")), (std::vector<float>{929}));
    // The first background is at 859 - 44 = 815 and the next ones follow 61 apart, while the texts
    // on them step by 60.
    EXPECT_EQ(yOf(pictures(r, "bg_subtotal_iva_total.jpg")), (std::vector<float>{815, 754, 693}));
    EXPECT_EQ(yOf(r.texts("IVA 12%")), (std::vector<float>{859 - 60 - 23}));
    // Read from the screen instead of being written here, so the document has to agree with the
    // total the seller sees.
    const std::string total = app.driver->text("txt_preciototal");
    ASSERT_FALSE(r.texts(total).empty()) << total;
    // The same amount may be drawn earlier on the page, so the last one drawn is taken as the
    // totals row.
    EXPECT_EQ(r.texts(total).back().y, 859 - 120 - 23);
    // Product blocks: the first after the totals at c = 859 + 190 - 500 = 549, the second on a
    // new page at 1640, each in its own brand.
    std::vector<PdfCall> logos = pictures(r, "logo_veltrano.jpg");
    ASSERT_EQ(logos.size(), 1u);
    EXPECT_EQ(logos[0].y, 549);
    EXPECT_EQ(logos[0].page, 1);
    logos = pictures(r, "logo_halvorn.jpg");
    ASSERT_EQ(logos.size(), 1u);
    EXPECT_EQ(logos[0].y, 1640);
    EXPECT_EQ(logos[0].page, 2);
    EXPECT_EQ(r.texts("Trayecto VX").size(), 1u);
    EXPECT_EQ(r.texts("Urbano Plus").size(), 1u);
    // 275 below the top of the first block: 549 - 275 = 274.
    EXPECT_EQ(yOf(pictures(r, "llantas220x270/trayecto_vx.jpg")), (std::vector<float>{274}));
    // The separators frame the ratings' titles: the upper one would cross their capitals at
    // c - 67, so it stands under their descenders (c - 89), the lower one at c - 100.
    EXPECT_EQ(yOf(pictures(r, "bg_separador_carac_veltrano.jpg")), (std::vector<float>{456, 449}));
    // Comparing with an empty list, not just testing for emptiness, makes a failure print what
    // overlaps.
    EXPECT_EQ(picturesOverText(r, "bg_separador"), std::vector<std::string>{});
    EXPECT_EQ(textOverText(r), std::vector<std::string>{});
    // Nothing is drawn off the page.
    for (const auto& call : r.calls) {
        // Other kinds of call are left out; for these two a y below 0 would lie under the lower
        // edge of the page.
        const bool drawn = call.kind == PdfCall::Kind::Picture || call.kind == PdfCall::Kind::Text;
        if (drawn) {
            EXPECT_GE(call.y, 0) << call.text;
        }
    }
}

TEST_F(QuotationDocumentScreen, EighthTyreLineAndTotalsThatDoNotFitStartNewPages) {
    PdfRecorder::Installed recorder;
    open({kTrayecto});
    // With the row from the cart this makes eight.
    addTyreRows(7);
    makeDocument();
    const PdfRecording& r = *recorder.recording;
    const auto rows = pictures(r, "bg_itemllanta.jpg");
    ASSERT_EQ(rows.size(), 8u);
    // Lines are 180 apart. An eighth on the first page would have its background at 95 - 180 =
    // -85, so it starts the second page, at 1640 - 160 = 1480.
    EXPECT_EQ(yOf(rows), (std::vector<float>{1175, 995, 815, 635, 455, 275, 95, 1480}));
    EXPECT_EQ(rows[6].page, 1);
    EXPECT_EQ(rows[7].page, 2);
    // t = 1640 - 56 - 124 = 1460 on the second page; the product blocks follow.
    const auto totals = pictures(r, "bg_subtotal_iva_total.jpg");
    ASSERT_EQ(totals.size(), 3u);
    // The totals keep the offset of 44 below t that they have on a first page.
    EXPECT_EQ(totals[0].y, 1460 - 44);
    EXPECT_EQ(pictures(r, "logo_veltrano.jpg").size(), 8u); // two identical blocks per product row
}

// With t = 75 the first background would still fit at 75 - 44 = 31, but the second would land at
// -30. The three rows therefore move together, with t = 1640 on the new page: 1640 - 44 = 1596,
// then 1535 and 1474.
TEST_F(QuotationDocumentScreen, TotalsBelowSevenLinesMoveToANewPage) {
    PdfRecorder::Installed recorder;
    open({kTrayecto});
    addTyreRows(6);
    makeDocument();
    const PdfRecording& r = *recorder.recording;
    // Seven lines end at p = 255: t would be 75 and the totals would fall off the page.
    const auto totals = pictures(r, "bg_subtotal_iva_total.jpg");
    ASSERT_EQ(totals.size(), 3u);
    EXPECT_EQ(totals[0].page, 2);
    EXPECT_EQ(yOf(totals), (std::vector<float>{1596, 1535, 1474}));
    EXPECT_EQ(r.texts("SUBTOTAL")[0].page, 2);
}

// Seven technologies and twelve icons are offered for one product; five and ten are drawn, and the
// surplus is dropped without stopping the document.
TEST_F(QuotationDocumentScreen, TechnologyAndIconSlotsAreCapped) {
    PdfRecorder::Installed recorder;
    open({kTrayecto});
    std::string technologies = R"({"11":[)", icons = R"({"11":[)";
    // The comma goes before each record except the first, which keeps the joined text valid JSON.
    for (int n = 0; n < 7; ++n)
        technologies += std::string(n ? "," : "") + R"({"technology_picture":""})";
    for (int n = 0; n < 12; ++n)
        icons += std::string(n ? "," : "") + R"({"icon_picture":".png"})";
    // Replaces the loaded data once the screen is open and before the document is made, so that
    // the document is built from these records.
    LoadJSONS::_instance->itemDataTechnologies = JsonDocument::parse(technologies + "]}");
    LoadJSONS::_instance->itemDataIcons = JsonDocument::parse(icons + "]}");
    makeDocument();
    const PdfRecording& r = *recorder.recording;
    std::vector<float> xs;
    for (const auto& call : pictures(r, "tecnologias134x116/vacio.jpg"))
        xs.push_back(call.x);
    // Five slots at a pitch of 163, the last at 401 + 4 x 163 = 1053.
    EXPECT_EQ(xs, (std::vector<float>{401, 564, 727, 890, 1053}));
    const auto iconCalls = pictures(r, "veltrano110x125blanco/vacio.jpg");
    ASSERT_EQ(iconCalls.size(), 10u);
    EXPECT_EQ(iconCalls.back().x, 1083);
    EXPECT_EQ(shares().size(), 1u);
}

// No recorder is installed here, so a real file is written and can be opened by outside tools.
TEST_F(QuotationDocumentScreen, WritesSharesAndReportsEveryCartItem) {
    open({kTrayecto, kUrbano, kUnknown});
    ASSERT_TRUE(app.driver->tap("btn_adicional_0"));
    app.frames(2);
    typeInto(*row("adicionales", "0"), "txt_vunitario", "1500");
    ASSERT_TRUE(app.driver->type("InputField_nombre", "José Núñez"));
    ASSERT_TRUE(app.driver->type("InputField_email", "jose@example.org"));
    app.frames(2);
    // Taken before the press, while the quotation is still as the seller left it, to be looked for
    // in the printed text later.
    const std::string total = app.driver->text("txt_preciototal");
    ASSERT_TRUE(app.driver->scrollIntoView("btn_pdf"));
    // Pressed directly instead of through makeDocument(), which would wait for the end and leave
    // no time for a second press.
    ASSERT_TRUE(app.driver->tap("btn_pdf"));
    // The preview covers the button while the document is built, so no finger asks twice; its
    // handler run again directly is ignored (one document, one share).
    EXPECT_FALSE(app.driver->tap("btn_pdf"));
    ASSERT_TRUE(app.driver->tapDirectly("btn_pdf"));
    ASSERT_TRUE(app.driver->until([] { return !QuotationDocument::_instance->building(); }, 30));
    app.frames(2);

    const auto written = documents();
    ASSERT_EQ(written.size(), 1u);
    EXPECT_TRUE(isQuotationFileName(written[0])) << written[0];
    const std::string path = app.storage + "/" + written[0];
    const auto found = shares();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].file, path);
    EXPECT_EQ(found[0].subject, "RODAVIA");
    EXPECT_EQ(found[0].text, "Cotización");
    // The preview pages must be gone; a destroyed page may still be listed, so what counts is that
    // none is alive.
    EXPECT_TRUE(holder("PDF").children().empty() ||
                std::none_of(holder("PDF").children().begin(), holder("PDF").children().end(),
                             [](const auto& c) { return c->alive(); }));

    // The events follow the saved cart: three items, one of them without a product record.
    const auto events = app.analytics();
    std::vector<std::string> names;
    // Events with another number of parameters belong to other actions and are skipped; the
    // four-parameter ones are those sent per cart item.
    for (const auto& event : events)
        if (event.params.size() == 4) {
            names.push_back(event.name);
            EXPECT_EQ(event.params[0],
                      (std::pair<std::string, AnalyticsValue>{"country", std::string("ecuador")}));
            EXPECT_EQ(event.params[1],
                      (std::pair<std::string, AnalyticsValue>{"name", std::string("Ana Quispe")}));
            EXPECT_EQ(event.params[2],
                      (std::pair<std::string, AnalyticsValue>{"email", std::string("ana@example.org")}));
            EXPECT_EQ(event.params[3], (std::pair<std::string, AnalyticsValue>{"cotizacion", 0.0}));
        }
    // The item with the unknown id still sends its event, in its place in the cart, with an empty
    // name.
    EXPECT_EQ(names, (TextList{"Trayecto VX", "Urbano Plus", ""}));

    // The real file: its text as the seller's tools show it.
    const std::string text = app.folder + "/cotizacion.txt";
    // A result of 0 means the tool ran and could read the file. The paths are quoted for the
    // shell.
    ASSERT_EQ(std::system(("pdftotext -layout '" + path + "' '" + text + "'").c_str()), 0);
    const std::string printed = Files::readText(text).value_or("");
    for (const std::string& expected :
         {std::string("Cotización"), std::string("José Núñez"), std::string("jose@example.org"),
          std::string("Ana Quispe"), std::string("$1,500.00"), std::string("Alineación"), total,
          std::string("Trayecto VX"), std::string("IVA 12%")})
        EXPECT_NE(printed.find(expected), std::string::npos) << expected << "\n" << printed;
    const std::string info = app.folder + "/info.txt";
    ASSERT_EQ(std::system(("pdfinfo '" + path + "' > '" + info + "'").c_str()), 0);
    const std::string shown = Files::readText(info).value_or("");
    EXPECT_NE(shown.find("Rodavia"), std::string::npos) << shown;
    // Read as a field of its own, since a bare "2" could match anywhere in the output.
    EXPECT_EQ(infoField(shown, "Pages"), "2") << shown;
    // pdfinfo prints the unit after the numbers, so only the beginning is compared.
    EXPECT_TRUE(infoField(shown, "Page size").starts_with("1240 x 1754")) << shown;
    // The cart stays saved.
    EXPECT_EQ(Serializer::readList(app.file("/listaCompras.gd")).value,
              (TextList{kTrayecto, kUrbano, kUnknown}));
}

// A failed write must log an error, clear the preview and leave the button usable, with no share
// of a file that was never written.
TEST_F(QuotationDocumentScreen, AFailedWriteSharesNothing) {
    PdfRecorder::Installed recorder;
    recorder.recording->failWrites = true;
    open({kTrayecto});
    // Starts after the screen has opened, so messages from loading cannot satisfy the check below.
    Log::Capture log;
    makeDocument();
    EXPECT_TRUE(shares().empty());
    EXPECT_TRUE(log.contains("ERROR: "));
    EXPECT_TRUE(std::none_of(holder("PDF").children().begin(), holder("PDF").children().end(),
                             [](const auto& c) { return c->alive(); }));
    recorder.recording->failWrites = false; // the button works again
    makeDocument();
    // Exactly one: the failed attempt left no share behind to be sent along with the second.
    EXPECT_EQ(shares().size(), 1u);
}
} // namespace
