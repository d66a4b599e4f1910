/*
 * Checks which typed numbers are taken and which are refused, first on the check functions alone
 * and then on the running quotation screen. The plain tests call the checks and the depth reader
 * directly. The TypedQuotation tests start the app on a prepared device, type through the driver,
 * and compare the field's text, the warning and the amounts. The app keeps its state through a
 * test, so open() has to come first and an entry builds on those before it. The last test follows
 * the amounts into the exported PDF and then enters a tyre depth on the toolbox screen.
 */
#include "platform/controls/InputField.h"
#include "platform/controls/Label.h"
#include "platform/core/Files.h"
#include "platform/core/Serializer.h"
#include "platform/engine/Engine.h"
#include "quotation/QuotationDocument.h"
#include "quotation/RowInputs.h"
#include "support/TestApp.h"
#include "tools/DepthText.h"
#include "tools/SizeFieldText.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {
using TextList = std::vector<std::string>;
using Check = std::string (*)(std::string_view);

// Each check gets the whole text as it would stand after a keystroke, so unfinished forms such as
// "." or "$" must pass or the seller could not type on. The discount has two warnings: "150",
// "100.5" and "-" answer the range one, "%" and "10," the one for a text that is not a number.
TEST(NumberInputs, TakeATextOnlyAsItIsRead) {
    struct Case {
        Check check;
        const char* next;
        const char* warning; // "" when the keystroke is taken
    };
    // Declared outside the loop because the table keeps only a pointer to its characters.
    const std::string tooLong(41, '1');
    // The first entry names Case, which gives the list its element type; the bare braces after it
    // depend on that.
    for (auto [check, next, warning] : {
             Case{RowInputs::quantity, "1.5", ""},
             {RowInputs::quantity, ".", ""}, // the start of ".5"
             {RowInputs::quantity, "", ""},
             {RowInputs::quantity, "123456", ""},
             {RowInputs::quantity, "1234567", RowInputs::kQuantity},
             {RowInputs::quantity, "-", RowInputs::kQuantity},
             {RowInputs::quantity, "1.5.", RowInputs::kQuantity},
             {RowInputs::quantity, "2,", RowInputs::kQuantity},
             {RowInputs::quantity, "1a", RowInputs::kQuantity},
             {RowInputs::tyrePrice, "$1,200.50", ""},
             {RowInputs::tyrePrice, "$", ""},
             {RowInputs::tyrePrice, "1200.5", ""},
             {RowInputs::tyrePrice, "1,23", ""}, // on its way to "1,234"
             {RowInputs::tyrePrice, "$999,999.999", ""},
             {RowInputs::tyrePrice, "$9,999,999.99", RowInputs::kTyrePrice},
             {RowInputs::tyrePrice, "1,2345", RowInputs::kTyrePrice},
             {RowInputs::tyrePrice, "1234,", RowInputs::kTyrePrice},
             {RowInputs::tyrePrice, "1,23.", RowInputs::kTyrePrice},
             {RowInputs::tyrePrice, ",", RowInputs::kTyrePrice},
             {RowInputs::tyrePrice, "1,,", RowInputs::kTyrePrice},
             {RowInputs::tyrePrice, "1.5,", RowInputs::kTyrePrice},
             {RowInputs::tyrePrice, "-", RowInputs::kTyrePrice},
             {RowInputs::tyrePrice, "5$", RowInputs::kTyrePrice},
             {RowInputs::tyrePrice, "$$", RowInputs::kTyrePrice},
             {RowInputs::servicePrice, "1500.25", ""},
             {RowInputs::servicePrice, "1,", RowInputs::kServicePrice},
             {RowInputs::servicePrice, "$", RowInputs::kServicePrice},
             {RowInputs::servicePrice, "-", RowInputs::kServicePrice},
             {RowInputs::discount, "100", ""},
             {RowInputs::discount, "100.", ""},
             {RowInputs::discount, "0100", ""},
             {RowInputs::discount, "12.5", ""},
             {RowInputs::discount, "150", RowInputs::kDiscountRange},
             {RowInputs::discount, "100.5", RowInputs::kDiscountRange},
             {RowInputs::discount, "-", RowInputs::kDiscountRange},
             {RowInputs::discount, "%", RowInputs::kDiscount},
             {RowInputs::discount, "10,", RowInputs::kDiscount},
             {DepthText::check, "0,5", ""},
             {DepthText::check, "5.5", ""},
             {DepthText::check, ",", ""},
             {DepthText::check, "123456", ""},
             {DepthText::check, "5,5,", DepthText::kRefused},
             {DepthText::check, "5,.", DepthText::kRefused},
             {DepthText::check, "-", DepthText::kRefused},
             {DepthText::check, "1234567", DepthText::kRefused},
             {DepthText::check, tooLong.c_str(), DepthText::kRefused},
             {SizeFieldText::check, "205", ""},
             {SizeFieldText::check, "31.5", ""},
             {SizeFieldText::check, "2,", SizeFieldText::kRefused},
             {SizeFieldText::check, "-", SizeFieldText::kRefused},
             {SizeFieldText::check, "123456789", SizeFieldText::kRefused},
         })
        EXPECT_EQ(check(next), warning) << next;
}

// A lone "," passes DepthText::check as a step on the way to ",5", yet it reads as no depth at
// all, like the empty text, and not as zero.
TEST(NumberInputs, DepthReadsACommaAsTheDecimalPoint) {
    for (auto [typed, depth] : {std::pair<const char*, std::optional<float>>{"0,5", 0.5f},
                                {"5.5", 5.5f},
                                {"7,", 7.0f},
                                {",5", 0.5f},
                                {",", std::nullopt},
                                {"", std::nullopt}})
        EXPECT_EQ(DepthText::read(typed), depth) << typed;
}

// Entries for the stored shopping list. The last part is the unit price the tyre row starts with:
// 118.40 here shows as "$118.40".
constexpr const char* kTrayecto = "11_205_55_16_89V__205/55R16_118.40";
constexpr const char* kUrbanoMexico = "41_205_55_16_89H__205/55R16_1931.77";

// The quotation screen of a seller of `country` with one tyre row and the service "Alineación",
// typed into through the driver as a seller types: key by key, after clearing the field.
class TypedQuotation : public ::testing::Test {
protected:
    // The device and its shopping list are written before the app starts, so the quotation screen
    // opens with the tyre row of `key`. Tapping btn_adicional_0 then adds the service row.
    void open(const std::string& country, const std::string& key) {
        ASSERT_TRUE(app.sampleSellerDevice(country + ";Ana Quispe;1;ana@example.org"));
        ASSERT_TRUE(Serializer::write(app.file("/listaCompras.gd"), TextList{key}));
        app.start();
        ASSERT_TRUE(app.driver->untilScreen("Menu", 10));
        ASSERT_TRUE(app.driver->tap("btn_cotizador"));
        ASSERT_TRUE(app.driver->untilScreen("Cotizador", 10));
        app.frames(2);
        ASSERT_TRUE(app.driver->tap("btn_adicional_0"));
        app.frames(2);
    }
    // Finds the first row under the tagged container, looked up anew on each call. Both the
    // container and its row must exist, so call it only after open().
    SceneObject& row(bool tyre) const {
        return *app.engine->findWithTag(tyre ? "llantascotizador" : "adicionales")->child(0);
    }
    // The driver path of a row's child.
    std::string path(bool tyre, const char* child) const {
        // Both rows have children of the same name, such as txt_cantidad, so the path starts at
        // the row's parent to tell them apart.
        SceneObject& r = row(tyre);
        return TestApp::pathTo(*r.parent(), *r.findChild(child));
    }
    std::string shown(bool tyre, const char* child) const {
        return ScriptDriver::textOf(*row(tyre).findChild(child));
    }
    // Types into a row's field and answers the warnings shown; closes them as the seller would.
    TextList type(bool tyre, const char* child, const std::string& typed) {
        // EXPECT and not ASSERT, since a function that returns a value cannot use googletest's
        // fatal checks.
        EXPECT_TRUE(app.driver->type(path(tyre, child), typed)) << app.driver->lastError();
        app.frames(2);
        // Copied before the loop below closes the popups, which would otherwise leave nothing to
        // report.
        const TextList warnings = app.driver->popups();
        // Closes one popup per tap and gives up when a tap fails, so a popup that cannot be closed
        // does not loop forever.
        while (!app.driver->popups().empty())
            if (!app.driver->tap("btn_cerrar")) break;
        app.frames(1);
        return warnings;
    }

    // One entry and the screen expected after it. rowTotal belongs to the row typed into, while
    // subtotal, iva and total cover both rows.
    struct Step {
        bool tyre;
        const char* field;
        const char* typed;
        const char* text; // the field's text afterwards
        const char* warning;
        const char *rowTotal, *subtotal, *iva, *total;
    };
    // Steps run on the same screen without a reset, so a quantity or discount stays in force for
    // the later ones. Reordering or removing a step changes the amounts expected after it.
    void run(const std::vector<Step>& steps) {
        for (const Step& s : steps) {
            const TextList warnings = type(s.tyre, s.field, s.typed);
            const std::string what =
                std::string(s.tyre ? "tyre " : "service ") + s.field + " \"" + s.typed + "\"";
            EXPECT_EQ(shown(s.tyre, s.field), s.text) << what;
            // Exactly one warning is expected for a refused entry, because typing ends at the
            // first refused key: "-1" leaves "" and not "1", and "150" as a discount leaves "15".
            EXPECT_EQ(warnings, *s.warning ? TextList{s.warning} : TextList{}) << what;
            // A row shows "$0" while its quantity is blank, or a service's price is, and "$0.00"
            // for a calculated zero. A tyre's blank price also gives "$0.00".
            EXPECT_EQ(shown(s.tyre, "txt_vtotal"), s.rowTotal) << what;
            EXPECT_EQ(app.driver->text("txt_vsubtotal"), s.subtotal) << what;
            EXPECT_EQ(app.driver->text("txt_viva"), s.iva) << what;
            EXPECT_EQ(app.driver->text("txt_preciototal"), s.total) << what;
            // Looks at both rows after each step, not just the one typed into, so a negative
            // amount is caught wherever it shows.
            for (const std::string& amount :
                 {shown(true, "txt_vtotal"), shown(false, "txt_vtotal"), app.driver->text("txt_vsubtotal"),
                  app.driver->text("txt_viva"), app.driver->text("txt_preciototal")})
                EXPECT_FALSE(amount.starts_with("$-")) << what << ": " << amount;
        }
    }

    TestApp app;
};

constexpr bool kTyre = true, kService = false;
const char* const kQty = RowInputs::kQuantity;
const char* const kRange = RowInputs::kDiscountRange;

TEST_F(TypedQuotation, PeruTakesNumbersAsTypedOrRefusesThem) {
    open("peru", kTrayecto); // $118.40, IVA 18%
    // The tax and total build on the rounded subtotal: 2 x 1,200.50 less 12.5% is 2,100.875, shown
    // as 2,100.88; 18% of that is 378.16, and the sum is 2,479.04, where unrounded amounts would
    // give 2,479.03. The 100% discount then brings the tyre row to zero, so the service steps see
    // their own row total as the subtotal.
    run({
        {kTyre, "txt_cantidad", "1.5", "1.5", "", "$177.60", "$177.60", "$31.97", "$209.57"},
        {kTyre, "txt_cantidad", "-1", "", kQty, "$0", "$0.00", "$0.00", "$0.00"},
        {kTyre, "txt_cantidad", "2", "2", "", "$236.80", "$236.80", "$42.62", "$279.42"},
        {kTyre, "txt_descuento", "150", "15", kRange, "$201.28", "$201.28", "$36.23", "$237.51"},
        {kTyre, "txt_descuento", "-10", "", kRange, "$236.80", "$236.80", "$42.62", "$279.42"},
        {kTyre, "txt_descuento", "12.5", "12.5", "", "$207.20", "$207.20", "$37.30", "$244.50"},
        {kTyre, "txt_vunitario", "$1,200.50", "$1,200.50", "", "$2,100.88", "$2,100.88", "$378.16",
         "$2,479.04"},
        {kTyre, "txt_vunitario", "1,2345", "1,234", RowInputs::kTyrePrice, "$2,159.50", "$2,159.50",
         "$388.71", "$2,548.21"},
        {kTyre, "txt_descuento", "100", "100", "", "$0.00", "$0.00", "$0.00", "$0.00"},
        {kService, "txt_cantidad", "1.5", "1.5", "", "$0", "$0.00", "$0.00", "$0.00"},
        {kService, "txt_vunitario", "40", "40", "", "$60.00", "$60.00", "$10.80", "$70.80"},
        {kService, "txt_vunitario", "1,500", "1", RowInputs::kServicePrice, "$1.50", "$1.50", "$0.27",
         "$1.77"},
        {kService, "txt_cantidad", "-1", "", kQty, "$0", "$0.00", "$0.00", "$0.00"},
        {kService, "txt_cantidad", "0", "0", "", "$0.00", "$0.00", "$0.00", "$0.00"},
        {kService, "txt_cantidad", "3", "3", "", "$3.00", "$3.00", "$0.54", "$3.54"},
        {kService, "txt_descuento", "150", "15", kRange, "$2.55", "$2.55", "$0.46", "$3.01"},
    });
}

TEST_F(TypedQuotation, EcuadorKeepsTheUnitPriceReadOnly) {
    open("ecuador", kTrayecto); // $118.40, IVA 12%
    // Calls the driver directly because the fixture's type() expects the typing to succeed, and
    // here the refusal is the result wanted.
    EXPECT_FALSE(app.driver->type(path(kTyre, "txt_vunitario"), "100"));
    EXPECT_EQ(app.driver->lastError(), path(kTyre, "txt_vunitario") + " is read-only");
    EXPECT_EQ(shown(kTyre, "txt_vunitario"), "$118.40");
    // The tyre row keeps its $150.96, so the service amounts add to it: 2 x 25.50 = 51.00 gives a
    // subtotal of 201.96, 12% of which is 24.24.
    run({
        {kTyre, "txt_cantidad", "1.5", "1.5", "", "$177.60", "$177.60", "$21.31", "$198.91"},
        {kTyre, "txt_descuento", "150", "15", kRange, "$150.96", "$150.96", "$18.12", "$169.08"},
        {kService, "txt_cantidad", "2", "2", "", "$0", "$150.96", "$18.12", "$169.08"},
        {kService, "txt_vunitario", "25.5", "25.5", "", "$51.00", "$201.96", "$24.24", "$226.20"},
        {kService, "txt_cantidad", "2.5.", "2.5", kQty, "$63.75", "$214.71", "$25.77", "$240.48"},
    });
}

TEST_F(TypedQuotation, MexicoTakesNumbersAsTypedOrRefusesThem) {
    open("mexico", kUrbanoMexico); // $1,931.77, IVA 16%
    // The two price fields differ: a tyre price takes "$2,000", while a service price refuses the
    // "$" and stays blank. A blank discount counts as none, so the refused "-5" leaves the row at
    // 500.25.
    run({
        {kTyre, "txt_cantidad", "0.5", "0.5", "", "$965.89", "$965.89", "$154.54", "$1,120.43"},
        {kTyre, "txt_vunitario", "$2,000", "$2,000", "", "$1,000.00", "$1,000.00", "$160.00", "$1,160.00"},
        {kTyre, "txt_vunitario", "-5", "", RowInputs::kTyrePrice, "$0.00", "$0.00", "$0.00", "$0.00"},
        {kTyre, "txt_vunitario", "1,000.5", "1,000.5", "", "$500.25", "$500.25", "$80.04", "$580.29"},
        {kTyre, "txt_descuento", "-5", "", kRange, "$500.25", "$500.25", "$80.04", "$580.29"},
        {kService, "txt_cantidad", "1", "1", "", "$0", "$500.25", "$80.04", "$580.29"},
        {kService, "txt_vunitario", "$10", "", RowInputs::kServicePrice, "$0", "$500.25", "$80.04",
         "$580.29"},
        {kService, "txt_vunitario", "10.25", "10.25", "", "$10.25", "$510.50", "$81.68", "$592.18"},
        {kService, "txt_descuento", "100", "100", "", "$0.00", "$500.25", "$80.04", "$580.29"},
    });
}

// A seller's slips on the way to a document: each refused where it is typed, the document printing
// what the rows show.
TEST_F(TypedQuotation, RefusedSlipsNeverReachTheDocument) {
    // The amounts come from the tyre row alone: 1.5 x 118.40 less 15% is 150.96, and 18% tax of
    // 27.17 makes 178.13. The service has a price of 40 but a blank quantity, so it adds nothing.
    open("peru", kTrayecto);
    EXPECT_EQ(type(kTyre, "txt_cantidad", "-1"), TextList{RowInputs::kQuantity});
    EXPECT_EQ(shown(kTyre, "txt_cantidad"), "");
    EXPECT_EQ(shown(kTyre, "txt_vtotal"), "$0");
    EXPECT_EQ(type(kTyre, "txt_cantidad", "1.5"), TextList{});
    EXPECT_EQ(type(kTyre, "txt_descuento", "150"), TextList{RowInputs::kDiscountRange});
    EXPECT_EQ(type(kService, "txt_cantidad", "-1"), TextList{RowInputs::kQuantity});
    EXPECT_EQ(type(kService, "txt_vunitario", "40"), TextList{});
    EXPECT_EQ(shown(kTyre, "txt_cantidad"), "1.5");
    EXPECT_EQ(shown(kTyre, "txt_descuento"), "15");
    EXPECT_EQ(shown(kTyre, "txt_vtotal"), "$150.96");
    EXPECT_EQ(shown(kService, "txt_cantidad"), "");
    EXPECT_EQ(shown(kService, "txt_vtotal"), "$0");
    EXPECT_EQ(app.driver->text("txt_preciototal"), "$178.13");

    ASSERT_TRUE(app.driver->scrollIntoView("btn_pdf")) << app.driver->lastError();
    ASSERT_TRUE(app.driver->tap("btn_pdf")) << app.driver->lastError();
    // The document is built over several frames, so the PDF is looked for only once building() has
    // ended.
    ASSERT_TRUE(app.driver->until([] { return !QuotationDocument::_instance->building(); }, 30));
    app.frames(2);
    std::string pdf;
    // Finds the PDF by its extension, so the test does not depend on the file's name.
    for (const auto& entry : std::filesystem::directory_iterator(app.storage))
        if (entry.path().extension() == ".pdf") pdf = entry.path().string();
    ASSERT_FALSE(pdf.empty());
    const std::string text = app.folder + "/cotizacion.txt";
    // Needs the pdftotext tool on the machine; a missing tool gives a non-zero status and fails
    // the test here.
    ASSERT_EQ(std::system(("pdftotext -layout '" + pdf + "' '" + text + "'").c_str()), 0);
    // An unreadable file becomes an empty text, so the searches below report what is absent.
    const std::string printed = Files::readText(text).value_or("");
    for (const char* expected : {"1.5", "15%", "$150.96", "$40.00", "$0", "IVA 18%", "$27.17", "$178.13"})
        EXPECT_NE(printed.find(expected), std::string::npos) << expected << "\n" << printed;
    // "150%" would mean the refused third digit got through, and "$-" a negative amount.
    for (const char* refused : {"150%", "$-"})
        EXPECT_EQ(printed.find(refused), std::string::npos) << refused << "\n" << printed;

    // The warranty: a depth written with a comma is half a millimetre, not five.
    ASSERT_TRUE(app.driver->tap("btn_regresar")) << app.driver->lastError();
    ASSERT_TRUE(app.driver->untilScreen("Menu", 10));
    ASSERT_TRUE(app.driver->tap("btn_toolbox"));
    ASSERT_TRUE(app.driver->untilScreen("ToolBox", 10));
    app.frames(2);
    ASSERT_TRUE(app.driver->type("InputField_article_name", "104107"));
    ASSERT_TRUE(app.driver->type("InputField_profundidad_actual", "0,5"));
    EXPECT_EQ(app.driver->text("InputField_profundidad_actual"), "0,5");
    ASSERT_TRUE(app.driver->tap("btn_calcular_garantia")) << app.driver->lastError();
    app.frames(2);
    // No popup means the comma was taken as typed.
    EXPECT_EQ(app.driver->popups(), TextList{});
    EXPECT_EQ(app.driver->text("text_actual"), "0,5mm");
    EXPECT_EQ(app.driver->text("text_original"), "8.0mm");
    // The remaining share may go below zero: it and the wear below add up to 100%, here -17 and
    // 117.
    EXPECT_EQ(app.driver->text("text_remanente"), "-17%");
    EXPECT_EQ(app.driver->text("text_desgaste"), "117%");
}
} // namespace
