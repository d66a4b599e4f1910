/*
 * Tests the arithmetic of tread wear, the lookup of tread records, and the warranty panel of the
 * ToolBox screen, driven by scripted taps and typing. The panel tests share one fixture: open()
 * installs a small catalogue in LoadJSONS::_instance and starts the screen for a country, then
 * each test types, taps or picks from lists and compares labels, warnings and result popups. The
 * expected figures come from the depths in kDatabook, so a changed record there changes the
 * expectations below. The last test leaves the fixture aside: it writes a large catalogue to the
 * app's storage, starts the app from its beginning and works the long product list.
 */
#include "catalogue/CatalogueDatasets.h"
#include "catalogue/DropDown_producto_garantia.h"
#include "catalogue/LoadJSONS.h"
#include "platform/controls/Dropdown.h"
#include "platform/controls/Image.h"
#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "platform/core/Serializer.h"
#include "platform/engine/Engine.h"
#include "platform/renderer/Renderer.h"
#include "support/TestApp.h"
#include "tools/DepthText.h"
#include "tools/DestruirMensajeGarantia.h"
#include "tools/Garantia.h"
#include "tools/TreadRecords.h"
#include "tools/TreadWear.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace {
// The figures follow from a floor of 1.6 mm: remanente is (current - 1.6) / (original - 1.6) in
// percent, desgaste what is missing to 100. For 8.4 and 7 that is 5.4 / 6.8 = 79.4 and 20.6, so 79
// and 21. An original of 1.6 would divide by zero, and 1.2 with a current depth of 0.5 would come
// out as 275 percent, hence the fixed 0 and 100 for both.
TEST(TreadWear, RemainingTreadAndWearAgainstTheFloor) {
    struct Case {
        float original, current;
        const char *remaining, *wear;
    };
    // The first row names Case to give the list its element type; the bare braces after it could
    // not be deduced without it. The tie of 3.2 and 2.2 is 0.6 / 1.6 = 37.5 against 62.5, which
    // gives 38 and 62.
    for (auto [o, a, remaining, wear] : {
             Case{8.4f, 5, "50", "50"},
             {8.4f, 7, "79", "21"},
             {8.4f, 1, "-9", "109"},   // below the floor: nothing limits the figures
             {3.2f, 2.2f, "38", "62"}, // both ties go to the even neighbour
             {2.4f, 1.7f, "13", "88"}, // rounded independently: they may add up to 101
             {8.4f, 1.6f, "0", "100"},
             {1.6f, 1, "0", "100"}, // a tyre that was never above the floor is worn out
             {1.2f, 0.5f, "0", "100"},
         }) {
        const auto result = TreadWear::compute(o, a);
        EXPECT_EQ(result.remanente, remaining) << o << " " << a;
        EXPECT_EQ(result.desgaste, wear) << o << " " << a;
    }
}

// One zero is dropped, not all of them: "0012" keeps its second zero, and a lone "0" becomes the
// empty string.
TEST(TreadRecords, OneLeadingZeroGoes) {
    struct Case {
        const char *typed, *searched;
    };
    for (auto [typed, searched] :
         {Case{"012345", "12345"}, {"0012", "012"}, {"12345", "12345"}, {"0", ""}, {"", ""}})
        EXPECT_EQ(TreadRecords::withoutLeadingZero(typed), searched) << typed;
}

// Two products; "012345" is listed with a leading zero, "555" twice, and 205/55R16 of product 21
// has two codes with different depths.
constexpr const char* kDatabook = R"({
 "21":[
  {"product_id":"21","mesure":"205/55R16","ic_iv":"91V","ring_protection":"NO","side":"BSW","code":"12345","depth_mm":"8.4","price":"100"},
  {"product_id":"21","mesure":"205/55R16","ic_iv":"94V","ring_protection":"SI","side":"BSW","code":"12346","depth_mm":"7.0","price":"100"},
  {"product_id":"21","mesure":"195/65R15","ic_iv":"91H","ring_protection":"NO","side":"WSW","code":"012345","depth_mm":"3.2","price":"90"}],
 "27":[
  {"product_id":"27","mesure":"7.50R16","ic_iv":"121L","ring_protection":"NO","side":"BSW","code":"555","depth_mm":"1.5","price":"200"},
  {"product_id":"27","mesure":"7.50R16","ic_iv":"122L","ring_protection":"NO","side":"BSW","code":"555","depth_mm":"2.4","price":"200"},
  {"product_id":"27","mesure":"8.25R16","ic_iv":"128L","ring_protection":"NO","side":"BSW","code":"556","depth_mm":"n/d","price":"200"},
  {"product_id":"27","mesure":"9.00R20","ic_iv":"140K","ring_protection":"NO","side":"BSW","code":"557","depth_mm":"abc","price":"200"}]
})";
// Product 30 has no records in kDatabook, so it stands for a product that is known by design but
// has no measures.
constexpr const char* kProducts = R"([
 {"id":21,"brand_id":1,"design":"Ciudad Eco"},
 {"id":27,"brand_id":2,"design":"Carga VN"},
 {"id":30,"brand_id":3,"design":"Sendero"}])";

// Code "555" is stored first with 1.5 mm and then with 2.4 mm, and the later record must win. The
// same holds for a measure with two codes, 8.4 and then 7.0, unless a code is passed to narrow the
// match.
TEST(TreadRecords, LastMatchInDocumentOrderWins) {
    const auto databook = JsonDocument::parse(kDatabook);
    EXPECT_EQ(TreadRecords::byCode(databook.root(), "555").ic_iv, "122L");
    EXPECT_EQ(TreadRecords::byCode(databook.root(), "555").depth_mm, "2.4");
    EXPECT_FALSE(TreadRecords::byCode(databook.root(), "999").found());
    EXPECT_EQ(TreadRecords::byMeasure(databook.root(), "21", "205/55R16").depth_mm, "7.0");
    const std::string code = "12345";
    // With the code given, the earlier record is found although a later one has the same measure.
    EXPECT_EQ(TreadRecords::byMeasure(databook.root(), "21", "205/55R16", &code).depth_mm, "8.4");
    // The measure exists, but under product 21; a match in another product does not count.
    EXPECT_FALSE(TreadRecords::byMeasure(databook.root(), "27", "205/55R16").found());
    EXPECT_EQ(TreadRecords::design(JsonDocument::parse(kProducts).root(), "27"), "Carga VN");
}

// The index by code finds what the walk finds, for the catalogue it was built from only.
TEST(TreadRecords, TheIndexByCodeAgreesWithTheWalkForItsOwnCatalogue) {
    const auto databook = JsonDocument::parse(kDatabook);
    // The index may not be ready when this call returns, so the test polls for it. 5000 waits of
    // at least a millisecond bound the loop, and the assertion after it separates a timeout from a
    // wrong answer.
    TreadRecords::prepareIndex(databook);
    for (int spins = 0; !TreadRecords::indexReady(databook) && spins < 5000; ++spins)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(TreadRecords::indexReady(databook));
    // The list mixes a duplicated code, two codes that differ by a leading zero, one with an
    // unreadable depth, and two that match nothing. For those last two the indexed and the walked
    // lookup must return equal empty fields.
    for (const char* code : {"555", "12345", "012345", "556", "999", ""}) {
        const auto walked = TreadRecords::byCode(databook.root(), code);
        // Passing the document instead of its root selects the overload that can use the index.
        const auto indexed = TreadRecords::byCode(databook, code);
        EXPECT_EQ(indexed.ic_iv, walked.ic_iv) << code;
        EXPECT_EQ(indexed.depth_mm, walked.depth_mm) << code;
        EXPECT_EQ(indexed.product_id, walked.product_id) << code;
    }
    EXPECT_EQ(TreadRecords::byCode(databook, "555").ic_iv, "122L");

    // Another catalogue is not answered from this one's index.
    const auto other = JsonDocument::parse(R"({"9":[{"code":"555","ic_iv":"99Z","depth_mm":"6.0"}]})");
    // No index was prepared for this document, yet byCode must still answer from its own records:
    // 99Z here, where the first catalogue would say 122L.
    EXPECT_FALSE(TreadRecords::indexReady(other));
    EXPECT_EQ(TreadRecords::byCode(other, "555").ic_iv, "99Z");
}

// The screen "ToolBox" over a store holding the small catalogue above.
class WarrantyPanel : public ::testing::Test {
protected:
    // The store is filled and installed before the screen starts, because the panel takes its
    // wording and its brand buttons from the country as it opens. Calling this again within a test
    // starts the screen afresh with a new store.
    void open(const std::string& pais) {
        auto store = std::make_shared<LoadJSONS>();
        store->pais = pais;
        store->itemDataDatabook = JsonDocument::parse(kDatabook);
        store->itemDataProducts = JsonDocument::parse(kProducts);
        LoadJSONS::_instance = store;
        app.start("ToolBox");
        app.frames(1);
    }
    ScriptDriver& driver() { return *app.driver; }
    std::string text(const std::string& name) { return driver().text(name); }
    // The name must exist in the scene, since the result is dereferenced unchecked. Hidden objects
    // are found too, which is what lets shown() report false for them.
    SceneObject& object(const std::string& name) { return *app.engine->root().findDescendant(name); }
    Color colour(const std::string& name) { return object(name).get<Image>()->color; }
    bool shown(const std::string& name) { return object(name).activeInHierarchy(); }

    // The shown result popups as "actual original remanente desgaste".
    std::vector<std::string> results() {
        // One entry is made for each live popup, so the size tells how many results are stacked. A
        // destroyed popup that is still listed as a child is left out.
        std::vector<std::string> shownResults;
        for (const auto& popup : app.engine->findWithTag("mensaje_garantia")->children())
            if (popup->alive())
                shownResults.push_back(driver().text("text_actual") + " " + driver().text("text_original") +
                                       " " + driver().text("text_remanente") + " " +
                                       driver().text("text_desgaste"));
        return shownResults;
    }
    // The children are copied into a vector first, because destroying a popup can change the list
    // being walked. Both holders are emptied, the one for warnings and the one for results.
    void clearPopups() {
        for (const char* tag : {"mensaje", "mensaje_garantia"})
            for (const auto& popup : std::vector(app.engine->findWithTag(tag)->children()))
                app.engine->destroy(popup.get());
        app.frames(1);
    }
    // Types the article and the current depth, presses compute; the warning or result shown.
    std::string computeByArticle(const std::string& article, const std::string& depth) {
        // Popups left from an earlier call would otherwise be taken for this one's answer. A
        // warning is returned ahead of a result, and an empty string means that neither appeared.
        clearPopups();
        driver().type("InputField_article_name", article);
        driver().type("InputField_profundidad_actual", depth);
        driver().tap("btn_calcular_garantia");
        app.frames(1);
        const auto warnings = driver().popups();
        if (!warnings.empty()) return warnings.back();
        const auto shownResults = results();
        return shownResults.empty() ? "" : shownResults.back();
    }

    TestApp app;
};

// Before any search the label already shows 8.4mm, in a wording without the space after "Prof.";
// the prefix kept for later searches has that space. Both filter buttons start at alpha 128, and
// the mode is 0, the search by article.
TEST_F(WarrantyPanel, StartsInArticleModeWithTheCountrysWording) {
    open("peru");
    EXPECT_EQ(text("txt_profundidad_original"), "Prof.labrado original: 8.4mm");
    EXPECT_EQ(Garantia::_instance->txt_variable1, "Prof. labrado original: ");
    EXPECT_TRUE(object("botones_nomexico").activeSelf());
    EXPECT_FALSE(object("botones_mexico").activeSelf());
    EXPECT_EQ(colour("fil_articulo"), (Color{249, 164, 49, 128}));
    EXPECT_EQ(colour("fil_medida"), (Color{249, 164, 49, 128}));
    EXPECT_EQ(Garantia::_instance->filtrar, 0);
}

// The same typed text leads to two different tyres. Outside Mexico "012345" becomes "12345", the
// 205/55R16 with 8.4 mm; in Mexico it stays whole and finds the 195/65R15 with 3.2 mm. "555" shows
// that the last of two equal codes is the one displayed.
TEST_F(WarrantyPanel, ArticleSearchDropsOneLeadingZeroOutsideMexico) {
    struct Case {
        const char* pais;
        const char* typed;
        const char* found;
        std::string label;
    };
    open("peru");
    for (auto [pais, typed, found, label] : {
             Case{"peru", "012345", "205/55R16 91V NO BSW Ciudad Eco", "Prof. labrado original: 8.4mm"},
             {"mexico", "012345", "195/65R15 91H NO WSW Ciudad Eco", "Profundidad original: 3.2mm"},
             {"peru", "555", "7.50R16 122L NO BSW Carga VN", "Prof. labrado original: 2.4mm"},
         }) {
        LoadJSONS::_instance->pais = pais; // the search reads the country when it runs
        // The panel was opened for Peru and is not reopened, so the label's prefix is set by hand
        // for each case. It is the expected label without its last five characters, such as
        // "8.4mm".
        Garantia::_instance->txt_variable1 = label.substr(0, label.size() - 5);
        driver().type("InputField_article_name", typed);
        driver().tap("btn_buscar_articulo");
        EXPECT_EQ(text("txt_resultado_busqueda"), found) << pais << " " << typed;
        EXPECT_EQ(text("txt_profundidad_original"), label) << pais << " " << typed;
        EXPECT_TRUE(driver().popups().empty());
    }
}

// An article without a record, or whose stored depth is not a number, is no match: the search
// says so and clears what it showed, as the computation says it.
TEST_F(WarrantyPanel, ArticleSearchWarnsAndClearsWhenNothingMatches) {
    open("peru");
    // With nothing typed the warning asks for a number; it differs from the one for a number that
    // matches nothing.
    driver().tap("btn_buscar_articulo");
    EXPECT_EQ(driver().popups(), std::vector<std::string>{"Es necesario ingresar el número del artículo."});
    for (const char* article : {"999", "556", "557"}) { // 556 and 557 store "n/d" and "abc"
        clearPopups();
        // A depth is typed first so that the check below can see the failed search clear it. The
        // article itself stays in its field, where the user can correct it.
        driver().type("InputField_profundidad_actual", "5");
        driver().type("InputField_article_name", article);
        driver().tap("btn_buscar_articulo");
        EXPECT_EQ(driver().popups(),
                  std::vector<std::string>{"El número del artículo ingresado es incorrecto."})
            << article;
        EXPECT_EQ(text("txt_resultado_busqueda"), "") << article;
        EXPECT_EQ(text("txt_profundidad_original"), "") << article;
        EXPECT_EQ(text("InputField_profundidad_actual"), "") << article;
        EXPECT_EQ(text("InputField_article_name"), article);
        // The computation must give the same answer as the search for these articles, even with a
        // valid current depth.
        EXPECT_EQ(computeByArticle(article, "5"), "El número del artículo ingresado es incorrecto.")
            << article;
    }
}

// The popup repeats the current depth as typed. A current depth equal to the original, 8.4, is
// answered like an empty field, while 9 gets its own warning for being larger.
TEST_F(WarrantyPanel, ComputationByArticleShowsTheResultOrTheWarning) {
    open("mexico");
    struct Case {
        const char *article, *depth, *shown;
    };
    // In the second row a kept zero would find the 3.2 mm tyre, and 7 would then be refused as
    // larger than the original. The result against 8.4 mm proves that the zero was dropped.
    for (auto [article, depth, expected] : {
             Case{"12345", "5", "5mm 8.4mm 50% 50%"},
             {"012345", "7", "7mm 8.4mm 79% 21%"}, // the computation drops the zero in Mexico too
             {"555", "1.7", "1.7mm 2.4mm 13% 88%"},
             {"12345", "1.6", "1.6mm 8.4mm 0% 100%"},
             {"12345", "1", "1mm 8.4mm -9% 109%"},
             {"", "5", "Es necesario ingresar el número del artículo."},
             {"999", "5", "El número del artículo ingresado es incorrecto."},
             {"556", "5", "El número del artículo ingresado es incorrecto."}, // a depth that is not a number
             {"12345", "", "Es necesario ingresar la profundidad actual del neumático."},
             {"12345", "8.4", "Es necesario ingresar la profundidad actual del neumático."},
             {"12345", "9", "La profundidad actual es mayor a la profundidad original del neumático."},
         })
        EXPECT_EQ(computeByArticle(article, depth), expected) << article << " " << depth;
}

// The current depth typed key by key: "," and "." are the decimal point in every country, and a
// refused keystroke keeps the text typed before it and says why.
TEST_F(WarrantyPanel, CurrentDepthTakesACommaOrAPoint) {
    // 41 nines exceed what a float can hold, about 3.4e38. The string is declared outside the
    // table because a row keeps a bare pointer to its characters.
    const std::string digits41(41, '9');
    struct Case {
        const char *pais, *typed, *field, *warning, *shown;
    };
    // The expected field is what stood before the first refused key, and nothing after that key
    // arrives: "5,5,1" leaves "5,5", not "5,51", and "-5" leaves an empty field. A lone "," is
    // accepted as text but counts as no depth. "0,5" lies below the floor: (0.5 - 1.6) / 6.8 = -16
    // percent.
    for (auto [pais, typed, field, warning, expected] : {
             Case{"peru", "0,5", "0,5", "", "0,5mm 8.4mm -16% 116%"},
             {"mexico", "5,5", "5,5", "", "5,5mm 8.4mm 57% 43%"},
             {"ecuador", "5.5", "5.5", "", "5.5mm 8.4mm 57% 43%"},
             {"peru", "8,4", "8,4", "", "Es necesario ingresar la profundidad actual del neumático."},
             {"peru", "5,5,1", "5,5", DepthText::kRefused, "5,5mm 8.4mm 57% 43%"},
             {"peru", "5.,", "5.", DepthText::kRefused, "5.mm 8.4mm 50% 50%"},
             {"peru", "-5", "", DepthText::kRefused,
              "Es necesario ingresar la profundidad actual del neumático."},
             {"peru", ",", ",", "", "Es necesario ingresar la profundidad actual del neumático."},
             {"mexico", digits41.c_str(), "999999", DepthText::kRefused,
              "La profundidad actual es mayor a la profundidad original del neumático."},
         }) {
        open(pais);
        driver().type("InputField_article_name", "12345");
        // A refused keystroke does not make type() fail, so this assertion holds for the refused
        // rows as well.
        ASSERT_TRUE(driver().type("InputField_profundidad_actual", typed)) << driver().lastError();
        app.frames(1);
        EXPECT_EQ(text("InputField_profundidad_actual"), field) << typed;
        // An empty warning in the table means that no popup may appear. Comparing the whole list
        // also proves that a refusal is reported once.
        EXPECT_EQ(driver().popups(),
                  *warning ? std::vector<std::string>{warning} : std::vector<std::string>{})
            << typed;
        // The refusal popup has to go first, or it would be read below as the outcome of the
        // computation.
        clearPopups();
        driver().tap("btn_calcular_garantia");
        app.frames(1);
        const auto warnings = driver().popups();
        EXPECT_EQ(warnings.empty() ? results().back() : warnings.back(), expected) << typed;
        clearPopups();
    }
}

// The first tap opens a result that lies over the button, so the second tap by position must
// report false. The closing tap is checked without running another frame: both results must count
// as gone at once.
TEST_F(WarrantyPanel, ResultPopupsStackAndOneCloseRemovesThemAll) {
    open("peru");
    driver().type("InputField_article_name", "12345");
    driver().type("InputField_profundidad_actual", "5");
    ASSERT_TRUE(driver().tap("btn_calcular_garantia"));
    // The result covers the button, so no finger asks twice; the handler run again directly shows
    // that results stack and the one close below removes both.
    EXPECT_FALSE(driver().tap("btn_calcular_garantia"));
    ASSERT_TRUE(driver().tapDirectly("btn_calcular_garantia"));
    app.frames(1);
    EXPECT_EQ(results().size(), 2u);
    EXPECT_EQ(text("txt_profundidad_actual"), "Prof. labrado actual:");
    EXPECT_EQ(DestruirMensajeGarantia::_instance->txt_profundidad_original->text, "Prof. labrado original:");
    driver().tap("btn_cerrar");
    EXPECT_TRUE(results().empty());
    EXPECT_TRUE(driver().popups().empty());
}

// Walks the measure mode from end to end: brand, product, measure, code, then the computation.
// Each choice fills the next list, so the order of the steps matters.
TEST_F(WarrantyPanel, MeasureSearchByBrandProductMeasureAndCode) {
    open("peru");
    // An article is typed before the switch to show that measure mode ignores it: the warning
    // further down asks for a measure even though this article is valid.
    driver().type("InputField_article_name", "12345");
    driver().tap("fil_medida");
    app.frames(2);
    EXPECT_EQ(Garantia::_instance->filtrar, 1);
    EXPECT_FALSE(shown("group_numero"));
    EXPECT_TRUE(shown("group_marca"));
    // With the number group hidden, the depth group takes a new height on the panel.
    EXPECT_FLOAT_EQ(object("group_profundidad").position.y, -75);
    EXPECT_EQ(colour("fil_medida").a, 255);
    EXPECT_EQ(colour("fil_articulo").a, 128);
    // Until a brand is tapped, the product list holds nothing but its heading entry.
    EXPECT_EQ(driver().options("DropDown_producto_garantia"),
              std::vector<std::string>{"*NOMBRE DEL PRODUCTO"});
    // The dark overlay "selec" marks a brand that is not chosen: alpha 166 covers it, and a tap on
    // the button brings it to 0 while the other brand stays covered.
    EXPECT_EQ(object("btn_veltrano").findChild("selec")->get<Image>()->color, (Color{0, 0, 0, 166}));

    // No measure yet.
    driver().type("InputField_profundidad_actual", "5");
    driver().tap("btn_calcular_garantia");
    EXPECT_EQ(driver().popups(),
              std::vector<std::string>{"Es necesario seleccionar una medida del neumático."});
    clearPopups();

    driver().tap("btn_veltrano");
    EXPECT_EQ(object("btn_veltrano").findChild("selec")->get<Image>()->color.a, 0);
    EXPECT_EQ(object("btn_halvorn").findChild("selec")->get<Image>()->color.a, 166);
    ASSERT_TRUE(driver().choose("DropDown_producto_garantia", "Ciudad Eco"));
    ASSERT_TRUE(driver().choose("DropDown_medida_garantia", "205/55R16"));
    ASSERT_TRUE(driver().choose("DropDown_codigo_garantia", "12345 205/55R16 91V BSW"));
    // The label shows the chosen code's depth; the computation takes the measure's last record.
    EXPECT_EQ(text("txt_resultado_busqueda"), "12345 205/55R16 91V NO BSW Ciudad Eco");
    EXPECT_EQ(text("txt_profundidad_original"), "Prof. labrado original: 8.4mm");
    driver().type("InputField_profundidad_actual", "4.3");
    driver().tap("btn_calcular_garantia");
    app.frames(1);
    // 4.3 against the measure's last record is (4.3 - 1.6) / (7.0 - 1.6) = 2.7 / 5.4, or 50
    // percent. Against the 8.4 on the label it would be 40 and 60, so the figures show which
    // record was used.
    EXPECT_EQ(results(), std::vector<std::string>{"4.3mm 7.0mm 50% 50%"});

    // Once the result is closed, a new product clears what the panel showed.
    ASSERT_TRUE(driver().tap("btn_cerrar")) << driver().lastError();
    // Going back to the heading entry counts as a change of product and clears the lookup result
    // and the typed depth.
    ASSERT_TRUE(driver().choose("DropDown_producto_garantia", "*NOMBRE DEL PRODUCTO"));
    EXPECT_EQ(text("txt_resultado_busqueda"), "");
    EXPECT_EQ(text("InputField_profundidad_actual"), "");
}

// 8.25R16 stores "n/d" as its depth. The computation then answers as if no measure had been
// chosen, although one is selected in the list.
TEST_F(WarrantyPanel, MeasureWithoutADepthAsksForAMeasure) {
    open("peru");
    driver().tap("fil_medida");
    app.frames(2);
    driver().tap("btn_halvorn");
    ASSERT_TRUE(driver().choose("DropDown_producto_garantia", "Carga VN"));
    ASSERT_TRUE(driver().choose("DropDown_medida_garantia", "8.25R16"));
    driver().type("InputField_profundidad_actual", "5");
    driver().tap("btn_calcular_garantia");
    EXPECT_EQ(driver().popups(),
              std::vector<std::string>{"Es necesario seleccionar una medida del neumático."});
    // The warning has to be closed before the next list can be worked, and it closes by a button
    // of the same name as the one on a result.
    ASSERT_TRUE(driver().tap("btn_cerrar")) << driver().lastError();
    // The lookup of a code whose depth is not a number shows no depth either.
    ASSERT_TRUE(
        driver().choose("DropDown_codigo_garantia", driver().options("DropDown_codigo_garantia").at(1)));
    // Entry 0 is the heading, so at(1) above picks the first real code. The label keeps its prefix
    // and unit around an empty depth, unlike the article search, which empties the label.
    EXPECT_EQ(text("txt_profundidad_original"), "Prof. labrado original: mm");
}

// In Mexico another group of buttons is active, with a third brand, and the label has its own
// wording.
TEST_F(WarrantyPanel, MexicoShowsTheThirdBrandAndItsOverlay) {
    open("mexico");
    EXPECT_TRUE(object("botones_mexico").activeSelf());
    EXPECT_FALSE(object("botones_nomexico").activeSelf());
    EXPECT_EQ(text("txt_profundidad_original"), "Profundidad original: 8.4mm");
    driver().tap("fil_medida");
    app.frames(2);
    EXPECT_EQ(object("btn_tessaro").findChild("selec")->get<Image>()->color.a, 166);
    driver().tap("btn_tessaro");
    EXPECT_EQ(object("btn_tessaro").findChild("selec")->get<Image>()->color.a, 0);
    // The heading stands alone for this brand: the product with brand_id 3 in kProducts has no
    // records in kDatabook. The next brand lists Ciudad Eco, which has some.
    EXPECT_EQ(driver().options("DropDown_producto_garantia"),
              (std::vector<std::string>{"*NOMBRE DEL PRODUCTO"}));
    driver().tap("btn_veltrano");
    EXPECT_EQ(driver().options("DropDown_producto_garantia"),
              (std::vector<std::string>{"*NOMBRE DEL PRODUCTO", "Ciudad Eco"}));
}

TEST_F(WarrantyPanel, DatePickerButtonsShowOnePickerAtATime) {
    open("peru");
    EXPECT_FALSE(shown("CalendarDOT"));
    driver().tap("btn_dot");
    EXPECT_TRUE(shown("CalendarDOT"));
    // A finger on the other button first meets the open picker's backdrop, which closes it.
    const Vec2 today = app.engine->find("btn_today")->worldRect().centre();
    driver().tapAt(today);
    EXPECT_FALSE(shown("CalendarDOT"));
    driver().tap("btn_today");
    EXPECT_TRUE(shown("CalendarToday"));
    EXPECT_FALSE(shown("CalendarDOT"));
    // The flags in Garantia must follow what is on the screen, also when a picker was closed
    // through its backdrop and not by its button.
    EXPECT_FALSE(Garantia::_instance->calendarDOTActive);
    driver().tapAt(today);
    EXPECT_FALSE(shown("CalendarToday"));
    EXPECT_FALSE(Garantia::_instance->calendarTodayActive);
}

// One field from each panel, the depth input and diametro_o, stands for the whole panel; exactly
// one of the two may be visible after each switch.
TEST_F(WarrantyPanel, PanelSwitchShowsOnePanel) {
    open("peru");
    EXPECT_TRUE(shown("InputField_profundidad_actual"));
    driver().tap("btn_toolbox");
    EXPECT_FALSE(shown("InputField_profundidad_actual"));
    EXPECT_TRUE(shown("diametro_o"));
    driver().tap("btn_garantia");
    EXPECT_TRUE(shown("InputField_profundidad_actual"));
    EXPECT_FALSE(shown("diametro_o"));
}
} // namespace

// On a catalogue ten times the sample's, the warranty's product list is longer than the canvas:
// the seller opens it with a finger, drags it, and picks its last product.
TEST(WarrantyOnTheLargeCatalogue, TheLastProductOfTheListIsPickedThroughTheOpenList) {
    // Everything the app reads at start is written to its storage before start(): the session, the
    // user's data, the datasets and a file list with no entries. With these in place the app
    // reaches the Menu without a login step.
    TestApp app;
    const std::filesystem::path datasets = std::filesystem::path(RODAVIA_SERVER_ROOT_10X) / "datasets";
    ASSERT_TRUE(Serializer::write(app.file("/userLogin.gd"), true));
    ASSERT_TRUE(
        Serializer::write(app.file("/userDatos.gd"), std::string("peru;Ana Quispe;1;ana@example.org")));
    // The files are copied under the names that catalogueDatasets() gives, so a dataset added
    // there must also exist in the source folder. The && keeps a failed read from being
    // dereferenced.
    for (const auto& dataset : catalogueDatasets()) {
        const auto text = Files::readText((datasets / (std::string(dataset.name) + ".json")).string());
        ASSERT_TRUE(text && Files::writeText(app.file(dataset.file()), *text)) << dataset.name;
    }
    ASSERT_TRUE(
        Files::writeText(app.file("/archivosJSON.json"),
                         R"({"files":[],"images":[],"folders":[],"ico_general":[],"technologies":[]})"));
    app.start();
    ASSERT_TRUE(app.driver->untilScreen("Menu", 30));
    ASSERT_TRUE(app.driver->tap("btn_toolbox"));
    ASSERT_TRUE(app.driver->untilScreen("ToolBox", 30));
    ASSERT_TRUE(app.driver->tap("fil_medida"));
    app.frames(2);
    ASSERT_TRUE(app.driver->tap("btn_veltrano"));
    SceneObject& list = *app.engine->find("DropDown_producto_garantia");
    auto& dropdown = *list.get<Dropdown>();
    const int count = static_cast<int>(dropdown.options().size());
    // Guards the test's own premise: with a short list all rows would fit, and nothing would have
    // to be dragged.
    ASSERT_GT(count, 30);

    // Open, the list keeps rows as tall as the control, all of them on the canvas.
    ASSERT_TRUE(app.driver->tap("DropDown_producto_garantia"));
    ASSERT_TRUE(dropdown.expanded);
    const Rect canvas{0, 0, kCanvasWidth, kCanvasHeight};
    int inView = 0;
    for (int i = 0; i < count; ++i)
        if (const Rect row = Renderer::optionRect(list, dropdown, i); !row.empty()) {
            ++inView;
            EXPECT_GE(row.height, list.worldRect().height - 0.01f) << i;
            // Intersecting with the canvas must not change the height, which means that no visible
            // row is cut off at an edge. The row height above allows 0.01 for rounding.
            EXPECT_EQ(row.intersect(canvas).height, row.height) << i;
        }
    // Some rows must be out of view, or the choice of the last one would not prove that dragging
    // works.
    EXPECT_LT(inView, count);
    // The driver's choice acts as a finger: it drags the open list until the entry shows, then taps it.
    const std::string last = dropdown.options().back();
    ASSERT_TRUE(app.driver->choose("DropDown_producto_garantia", last));
    EXPECT_FALSE(dropdown.expanded);
    EXPECT_EQ(app.driver->text("DropDown_producto_garantia"), last);
    // The choice must reach the list's own script as well as the control's text; the measure list
    // then holds more than its heading entry.
    EXPECT_EQ(DropDown_producto_garantia::_instance->selecproducto, last);
    EXPECT_GT(app.driver->options("DropDown_medida_garantia").size(), 1u);
}
