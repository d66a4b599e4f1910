/*
 * Checks how the technical-sheet screen finds, orders and shows products. The first three tests
 * call the static rules of FiltrosFichaTecnica on small hand-written JSON: designHits and sizeHits
 * give hits as texts, and brandOrder turns such a list into the order of the cards. The others
 * open the screen on a device with the sample catalogue and go through the same steps by tapping,
 * from the filters to the cards and the detail panel. A hit reads "position_product id_measure",
 * with nothing after the second "_" when it comes from a design search.
 */
#include "catalogue/CatalogueDatasets.h"
#include "catalogue/Globals.h"
#include "catalogue/ProductIndex.h"
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "platform/core/Serializer.h"
#include "platform/engine/Engine.h"
#include "platform/pictures/PictureCache.h"
#include "product/Detalle.h"
#include "product/FiltrosFichaTecnica.h"
#include "product/Llanta.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {
using TextList = std::vector<std::string>;

// Brands 1 to 3 and one other; "id" and "brand_id" as JSON numbers except product 9, whose brand
// is the number literal "2.0" (a number 2 that is not the text "2").
constexpr const char* kProducts = R"([
{"id":5,"brand_id":2,"segment_id":"1","design":"B-uno"},
{"id":3,"brand_id":1,"segment_id":"2","design":"A-dos"},
{"id":7,"brand_id":3,"segment_id":"1","design":"C-uno"},
{"id":4,"brand_id":1,"segment_id":"1","design":"A-uno"},
{"id":8,"brand_id":4,"segment_id":"1","design":"D-uno"},
{"id":9,"brand_id":2.0,"segment_id":"2","design":"B-dos"}])";
// Product 3 has the size twice; key 6 has no product record.
constexpr const char* kTireSelector = R"({
"3":[{"width":"205","series":"55","ring":"16","mesure":"205/55R16"},
     {"width":"195","series":"65","ring":"15","mesure":"195/65R15"},
     {"width":"205","series":"55","ring":"16","mesure":"205/55R16 XL"}],
"5":[{"width":"205","series":"55","ring":"16","mesure":"205/55R16"}],
"6":[{"width":"205","series":"55","ring":"16","mesure":"205/55R16"}],
"7":[{"width":"205","series":"55","ring":"17","mesure":"205/55R17"},
     {"width":"205","series":"55","ring":"16","mesure":"205/55R16"}]})";

// The brand argument is one ahead of the brand id: 1 takes all brands, 2 is brand 1, 3 is brand 2
// and 4 is brand 3. Segment 0 takes all segments, and other values must equal segment_id. The
// number in front of a hit is the product's place in the JSON array, so "3_4_" is the fourth
// record, with id 4.
TEST(TechnicalSheetRules, DesignSearchFiltersByBrandAndSegment) {
    const auto products = JsonDocument::parse(kProducts);
    struct Case {
        int marca, segmento;
        TextList hits;
    };
    const Case cases[] = {
        {1, 0, {"0_5_", "1_3_", "2_7_", "3_4_", "4_8_", "5_9_"}},
        {1, 1, {"0_5_", "2_7_", "3_4_", "4_8_"}},
        {2, 0, {"1_3_", "3_4_"}},
        {3, 0, {"0_5_"}}, // brand "2.0" is not the text "2"
        {4, 1, {"2_7_"}},
        {2, 2, {"1_3_"}},
        {3, 2, {}},
    };
    // The brand and segment printed on failure name the case, since all of them share this line.
    for (const Case& c : cases)
        EXPECT_EQ(FiltrosFichaTecnica::designHits(products.root(), c.marca, c.segmento), c.hits)
            << c.marca << "/" << c.segmento;
}

// Width, series and ring must all be equal, and every matching record gives a hit, so product 3
// appears twice, once with "XL". The number in front counts the keys of the size dataset:
// "3_7_205/55R17" is the fourth key, product 7. Product 6 has no record and so no brand: it is
// found with all brands and drops out once a brand is asked for.
TEST(TechnicalSheetRules, SizeSearchGivesEveryMatchingRecordOfTheBrand) {
    const auto products = JsonDocument::parse(kProducts);
    const auto sizes = JsonDocument::parse(kTireSelector);
    struct Case {
        int marca;
        const char *ancho, *serie, *rin;
        TextList hits;
    };
    // The last two cases use the header entries of the drop-downs. They are compared like any
    // other text, not taken as "any size", so they match nothing.
    const Case cases[] = {
        {1,
         "205",
         "55",
         "16",
         {"0_3_205/55R16", "0_3_205/55R16 XL", "1_5_205/55R16", "2_6_205/55R16", "3_7_205/55R16"}},
        {2, "205", "55", "16", {"0_3_205/55R16", "0_3_205/55R16 XL"}},
        {3, "205", "55", "16", {"1_5_205/55R16"}},
        {4, "205", "55", "17", {"3_7_205/55R17"}},
        {1, "195", "65", "15", {"0_3_195/65R15"}},
        {1, "*ANCHO", "55", "16", {}},
        {1, "205", "*SERIE", "*RIN", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FiltrosFichaTecnica::sizeHits(sizes.root(), ProductIndex(products.root()), c.marca, c.ancho,
                                                c.serie, c.rin),
                  c.hits)
            << c.marca << " " << c.ancho << "/" << c.serie << "/" << c.rin;
}

// Within a brand the hits keep the order of the list handed in and are not sorted by the number in
// front: "0_3_205/55R16" comes last in the list, so it ends brand 1 behind "3_4_".
TEST(TechnicalSheetRules, OrderingGroupsBrandsOneTwoThreeInSearchOrder) {
    const auto products = JsonDocument::parse(kProducts);
    // Brand ids compare as numbers here, so product 9 ("2.0") joins brand 2; brand 4 and the
    // product without a record (6) give no card.
    EXPECT_EQ(FiltrosFichaTecnica::brandOrder(
                  {"0_5_", "1_3_", "2_7_", "3_4_", "4_8_", "5_9_", "2_6_205/55R16", "0_3_205/55R16"},
                  ProductIndex(products.root())),
              (TextList{"1_3_", "3_4_", "0_3_205/55R16", "0_5_", "5_9_", "2_7_"}));
    // No hits give no cards, which is what an empty search hands over.
    EXPECT_EQ(FiltrosFichaTecnica::brandOrder({}, ProductIndex(products.root())), TextList{});
}

// A device that finished a first sync with the sample catalogue for a seller in Peru, on the
// technical sheet.
class TechnicalSheetScreen : public ::testing::Test {
protected:
    // The extra frames at the end let the first search, which the screen runs by itself, put its
    // cards in the grid.
    void SetUp() override {
        ASSERT_TRUE(app.sampleSellerDevice("peru;Ana Quispe;1;ana@example.org"));
        app.start();
        ASSERT_TRUE(app.driver->untilScreen("Menu", 10));
        ASSERT_TRUE(app.driver->tap("btn_fichatecnica"));
        ASSERT_TRUE(app.driver->untilScreen("FichaTecnica", 10));
        app.frames(4);
    }

    // A card that is already removed can still be among the holder's children, so only living ones
    // count. Without a holder the list is empty.
    std::vector<SceneObject*> cards() const {
        std::vector<SceneObject*> shown;
        if (SceneObject* holder = app.engine->findWithTag("llantas"))
            for (const auto& card : holder->children())
                if (card->alive()) shown.push_back(card.get());
        return shown;
    }
    TextList cardNames() const {
        TextList names;
        for (SceneObject* card : cards())
            names.push_back(card->name);
        return names;
    }
    float contentHeight() const { return app.engine->findWithTag("contenido_llantas")->size.y; }
    // Presses the search button and gives the cards four frames to appear. The filters panel has
    // to be open for this, and the search closes it.
    void search() {
        ASSERT_TRUE(app.driver->tap("btn_buscar"));
        app.frames(4);
    }
    // findDescendant also reaches an inactive object, as the check on "botones_mexico" shows,
    // while the engine's find gives null for a hidden one. The lit state of a button can therefore
    // be read with the filters closed. 255 means chosen, 128 not chosen.
    std::uint8_t alphaOf(const char* name) const {
        return app.engine->root().findDescendant(name)->get<Image>()->color.a;
    }

    TestApp app;
};

// The first six are brand 1 and the last five brand 2, each group in search order. The order is
// part of what the tests compare.
const TextList kAllProducts{"Carga VN",   "Ciudad Eco",  "Cumbre HT",      "Furia UHP",
                            "Sendero AT", "Trayecto VX", "Aurora Touring", "Roca MT",
                            "Titán HT",   "Urbano Plus", "Veloz Sport"};

TEST_F(TechnicalSheetScreen, OpensWithEveryProductByBrandInTwoColumns) {
    EXPECT_EQ(cardNames(), kAllProducts);
    const auto shown = cards();
    // Two columns at -150 and 150, with a row every 385 downwards from -180. Card 4 opens the
    // third row at -180 - 770 = -950, and card 10 stands alone in the sixth.
    EXPECT_EQ(shown[0]->position.x, -150);
    EXPECT_EQ(shown[0]->position.y, -180);
    EXPECT_EQ(shown[1]->position.x, 150);
    EXPECT_EQ(shown[4]->position.x, -150);
    EXPECT_EQ(shown[4]->position.y, -950);
    EXPECT_EQ(shown[10]->position.y, -180 - 385 * 5);
    // Eleven cards make six rows, so 150 + 385 x 6 = 2460.
    EXPECT_EQ(contentHeight(), 150 + 385 * 6);
    // Brand bands and name colours; brand 1's pictures are packaged, brand 2's are missing.
    const Llanta* first = shown[0]->get<Llanta>();
    EXPECT_EQ(first->bgnombrellanta->color, (Color{249, 164, 49, 255}));
    EXPECT_EQ(first->nombrellanta->color, Color::black());
    EXPECT_EQ(first->nombrellanta->text, "Carga VN");
    ASSERT_TRUE(first->imgllanta->sprite);
    EXPECT_EQ(first->imgllanta->sprite->name, "carga_vn");
    // Index 6 is the first card of brand 2, after the six of brand 1.
    const Llanta* second = shown[6]->get<Llanta>();
    EXPECT_EQ(second->bgnombrellanta->color, (Color{201, 35, 39, 255}));
    EXPECT_EQ(second->nombrellanta->color, Color::white());
    // The worker looks for the pictures: a missing one never shows, once it has looked too.
    for (int frame = 0; frame < 2; ++frame, app.frames(1))
        EXPECT_TRUE(!second->imgllanta->sprite || !PictureCache::ready(*second->imgllanta->sprite));
    // The card keeps these values for the detail panel it opens. The measure is empty because the
    // first search is one by design.
    EXPECT_EQ(first->product_id, "27");
    EXPECT_EQ(first->product_marca, "1");
    EXPECT_EQ(first->product_foto, "carga_vn");
    EXPECT_EQ(first->product_mesure, "");
    // Outside Mexico the three-button set shows, "all" chosen; both tabs half lit.
    EXPECT_NE(app.engine->root().findDescendant("botones_regionandina"), nullptr);
    EXPECT_FALSE(app.engine->root().findDescendant("botones_mexico")->activeSelf());
    EXPECT_EQ(alphaOf("btn_marcatodas"), 255);
    EXPECT_EQ(alphaOf("btn_marcahalvorn"), 128);
    EXPECT_EQ(alphaOf("fil_medida"), 128);
}

// Choosing a brand or a segment changes the look of the buttons and nothing else; the grid follows
// only when a search runs.
TEST_F(TechnicalSheetScreen, BrandAndSegmentApplyOnlyWhenSearched) {
    ASSERT_TRUE(app.driver->tap("btn_mostrarfiltros"));
    app.frames(1);
    ASSERT_TRUE(app.driver->tap("btn_marcahalvorn"));
    ASSERT_TRUE(app.driver->tap("fil_diseno"));
    app.frames(1);
    ASSERT_TRUE(app.driver->chooseIndex("DropDown_segmento", 1)); // the first segment
    app.frames(2);
    EXPECT_EQ(cardNames(), kAllProducts);
    EXPECT_EQ(alphaOf("btn_marcahalvorn"), 255);
    EXPECT_EQ(alphaOf("btn_marcatodas"), 128);
    EXPECT_EQ(alphaOf("fil_diseno"), 255);

    // Called directly, because both calls have to fall in the same frame.
    FiltrosFichaTecnica::_instance->buscar();
    FiltrosFichaTecnica::_instance->buscar(); // a second press while it runs lists the cards once
    app.frames(4);
    EXPECT_EQ(cardNames(), (TextList{"Aurora Touring", "Urbano Plus"}));
    // Two cards and three cards both give 740, so short lists do not follow the sum of 150 and 385
    // a row. Five cards do: three rows make 1305.
    EXPECT_EQ(contentHeight(), 740);
    EXPECT_EQ(app.engine->find("Filtros"), nullptr); // the search closes the filters panel

    // The choices stay for the next search: all segments of Halvorn.
    ASSERT_TRUE(app.driver->tap("btn_mostrarfiltros"));
    app.frames(1);
    // Index 0 takes all segments. The brand is not chosen again, so a result limited to Halvorn
    // shows that it was kept.
    ASSERT_TRUE(app.driver->chooseIndex("DropDown_segmento", 0));
    search();
    EXPECT_EQ(cardNames(), (TextList{"Aurora Touring", "Roca MT", "Titán HT", "Urbano Plus", "Veloz Sport"}));
    EXPECT_EQ(contentHeight(), 1305);
}

// The measure travels from the size hit to the card and from there to the panel. The first tap on
// "fil_medida" turns the size search on.
TEST_F(TechnicalSheetScreen, SizeSearchCardOpensTheDetailWithItsSizeAndBackClosesIt) {
    ASSERT_TRUE(app.driver->tap("btn_mostrarfiltros"));
    ASSERT_TRUE(app.driver->tap("fil_medida"));
    app.frames(1);
    ASSERT_TRUE(app.driver->choose("DropDown_ancho", "205"));
    ASSERT_TRUE(app.driver->choose("DropDown_serie", "55"));
    ASSERT_TRUE(app.driver->choose("DropDown_rin", "16"));
    search();
    // One product of brand 1, then two of brand 2, each once for this size.
    EXPECT_EQ(cardNames(), (TextList{"Trayecto VX", "Aurora Touring", "Urbano Plus"}));
    for (SceneObject* card : cards())
        EXPECT_EQ(card->get<Llanta>()->product_mesure, "205/55R16") << card->name;
    EXPECT_EQ(contentHeight(), 740);

    // Cards are named after their product, so the name finds the object to tap.
    ASSERT_TRUE(app.driver->tap("Trayecto VX"));
    app.frames(2);
    ASSERT_TRUE(Detalle::_instance);
    EXPECT_EQ(Detalle::_instance->product_id, "11");
    EXPECT_EQ(Detalle::_instance->product_nombre, "Trayecto VX");
    EXPECT_EQ(Detalle::_instance->product_foto, "trayecto_vx");
    EXPECT_EQ(Detalle::_instance->product_mesure, "205/55R16");
    EXPECT_EQ(app.engine->find("Resultados"), nullptr); // the grid is hidden under the panel

    // With a panel open the key closes it and stays on the screen. The grid comes back with the
    // three cards of the last search, without a new one.
    app.driver->key("back");
    app.frames(2);
    EXPECT_FALSE(Detalle::_instance);
    EXPECT_FALSE(Globals::activedetail);
    EXPECT_EQ(app.engine->activeScreen(), "FichaTecnica");
    EXPECT_NE(app.engine->find("Resultados"), nullptr);
    EXPECT_EQ(cardNames().size(), 3u);
}

TEST_F(TechnicalSheetScreen, SizeTabTwiceSearchesByDesignAndAnEmptySearchKeepsTheHeight) {
    ASSERT_TRUE(app.driver->tap("btn_mostrarfiltros"));
    ASSERT_TRUE(app.driver->tap("fil_medida"));
    // The second tap turns the size search off again, and its drop-downs disappear. The search
    // below then goes by design and lists everything.
    ASSERT_TRUE(app.driver->tap("fil_medida"));
    app.frames(1);
    EXPECT_FALSE(FiltrosFichaTecnica::_instance->selecmedida);
    EXPECT_EQ(app.engine->find("filtros_medida"), nullptr);
    search();
    EXPECT_EQ(cardNames(), kAllProducts);

    // The size search with the drop-downs at their header entries matches nothing.
    ASSERT_TRUE(app.driver->tap("btn_mostrarfiltros"));
    ASSERT_TRUE(app.driver->tap("fil_medida"));
    app.frames(1);
    search();
    // The cards of the previous search are removed although nothing replaces them, while the
    // content keeps the 2460 of the eleven products.
    EXPECT_TRUE(cards().empty());
    EXPECT_EQ(contentHeight(), 150 + 385 * 6);
}

// The counterpart of the size search: the same kind of card, but its hit ends after the second
// "_", so the panel opens with an empty measure.
TEST_F(TechnicalSheetScreen, DesignCardOpensTheDetailWithoutASize) {
    ASSERT_TRUE(app.driver->tap("Ciudad Eco"));
    app.frames(2);
    ASSERT_TRUE(Detalle::_instance);
    EXPECT_EQ(Detalle::_instance->product_id, "21");
    EXPECT_EQ(Detalle::_instance->product_marca, "1");
    EXPECT_EQ(Detalle::_instance->product_mesure, "");
}
} // namespace
