#include "catalogue/CatalogueDatasets.h"
#include "catalogue/LoadJSONS.h"
#include "catalogue/LoadingBarScript.h"
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "platform/controls/ScrollView.h"
#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "platform/core/Serializer.h"
#include "platform/engine/Engine.h"
#include "screens/ScreenParts.h"
#include "selector/FiltrosTireSelector.h"
#include "selector/Llanta_tire.h"
#include "selector/TyreRecords.h"
#include "support/TestApp.h"

#include "catalogue/Globals.h"
#include "product/Detalle.h"
#include "product/Item_UTQG.h"
#include "product/Item_tecnologia.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace {
using TextList = std::vector<std::string>;

// Whether two rectangles share more than an edge.
bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}
bool within(const Rect& inner, const Rect& outer) {
    return inner.y >= outer.y && inner.y + inner.height <= outer.y + outer.height;
}

TEST(TyreRecordsText, KeysDescriptionsAndRows) {
    const auto doc = JsonDocument::parse(R"([
      {"width": "205", "series": "55", "ring": "16", "mesure": "205/55R16", "ic_iv": "91V", "price": "118.40",
       "characteristic": "XL"},
      {"width": "195", "series": "65", "ring": "15", "mesure": "195/65R15", "ic_iv": "88H", "price": "N/A"}])");
    const JsonValue sold = doc.root()[0], notSold = doc.root()[1];
    EXPECT_EQ(TyreRecords::sizeKey(sold), "205_55_16");
    EXPECT_EQ(TyreRecords::sizeDescription(sold), "205/55R16 91V PVP:$118.40");
    EXPECT_EQ(TyreRecords::sizeDescription(notSold), "195/65R15 88H");
    EXPECT_EQ(TyreRecords::tableRecord(10, "11", sold).row(),
              "10_11_205/55R16 91V PVP:$118.40_16_XL_205/55R16");
    EXPECT_TRUE(TyreRecords::hasSize(sold, "205", "55", "16"));
    EXPECT_FALSE(TyreRecords::hasSize(sold, "205", "55", "17"));
}

TEST(TyreRecordsText, MemberTextsReadLikeLookupsByName) {
    const auto doc = JsonDocument::parse(R"([
      {"code": "9", "ring": "16", "width": "205", "ring": "17", "diameter_mm": 631.9, "ssr": null,
       "a_class_column_named_with_over_thirty_two_bytes": "X"},
      ["205", "16"]])");
    // Names of one length ("ring", "code") and a name longer than the names grouped by length.
    const std::array<std::string_view, 6> names{
        "width", "ring", "diameter_mm", "ssr", "code", "a_class_column_named_with_over_thirty_two_bytes"};
    for (const JsonValue record : {doc.root()[0], doc.root()[1], doc.root()[2]}) {
        const auto texts = TyreRecords::memberTexts<6>(record, names);
        for (size_t i = 0; i < names.size(); ++i)
            EXPECT_EQ(texts[i], record[names[i]].text()) << names[i];
    }
    // The first member of a repeated name, a number's literal as written, "" for null.
    const auto first = TyreRecords::memberTexts<6>(doc.root()[0], names);
    EXPECT_EQ(first[1], "16");
    EXPECT_EQ(first[2], "631.9");
    EXPECT_EQ(first[4], "9");
    EXPECT_EQ(first[5], "X");
}

TEST(TyreRecordsText, RimOrderKeepsWholeRimsOnceAscending) {
    EXPECT_EQ(FiltrosTireSelector::ordenarrin(
                  {"205_55_17", "185_65_15", "205_55_16", "185_65_15", "x_y_RIN", "195_60_15"}),
              (TextList{"185_65_15", "195_60_15", "205_55_16", "205_55_17"}));
}

TEST(TyreRecordsText, BrandOrderGroupsByBrandSortsAsTextAndDropsRepeats) {
    EXPECT_EQ(FiltrosTireSelector::brandOrder({"2_30_a_16__m_2", "10_11_b_16__m_1", "9_11_c_16__m_1",
                                               "3_40_d_16__m_3", "10_11_b_16__m_1", "4_50_e_16__m_7"}),
              (TextList{"10_11_b_16__m_1", "9_11_c_16__m_1", "2_30_a_16__m_2", "3_40_d_16__m_3"}));
}

// A device that finished a first sync with the sample catalogue for a seller in Peru.
class TyreSelectorScreen : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(app.sampleSellerDevice("peru;Ana Quispe;1;ana@example.org"));
        app.start();
        ASSERT_TRUE(app.driver->untilScreen("Menu", 10));
        ASSERT_TRUE(app.driver->tap("btn_tireselector"));
        ASSERT_TRUE(app.driver->untilScreen("TireSelector", 10));
        app.frames(2);
    }

    // The cards shown, by name, in grid order, each with its size buttons' texts.
    std::vector<std::pair<std::string, TextList>> cards() const {
        std::vector<std::pair<std::string, TextList>> shown;
        SceneObject* holder = app.engine->findWithTag("llantas");
        if (holder == nullptr) return shown;
        for (const auto& card : holder->children()) {
            if (!card->alive()) continue;
            TextList sizes;
            if (SceneObject* contenido = card->findChild("contenido"))
                for (const auto& button : contenido->children())
                    sizes.push_back(button->getInChildren<Label>(true)->text);
            shown.emplace_back(card->name, sizes);
        }
        return shown;
    }
    TextList cardNames() const {
        TextList names;
        for (const auto& [name, sizes] : cards())
            names.push_back(name);
        return names;
    }
    void chooseSize(const char* width, const char* series, const char* rim) {
        ASSERT_TRUE(app.driver->choose("DropDown_ancho_tire", width));
        ASSERT_TRUE(app.driver->choose("DropDown_serie_tire", series));
        ASSERT_TRUE(app.driver->choose("DropDown_rin_tire", rim));
    }
    bool overlayShown() const { return app.engine->find("bg_loading_screen") != nullptr; }
    // Chooses a vehicle in the open vehicle panel and starts the search.
    void searchVehicle(const char* brand, const char* model, const char* year) {
        ASSERT_TRUE(app.driver->choose("DropDown_marca", brand));
        ASSERT_TRUE(app.driver->choose("DropDown_modelo", model));
        ASSERT_TRUE(app.driver->choose("DropDown_anio", year));
        ASSERT_TRUE(app.driver->tap("btn_buscar"));
    }
    // No card of a column reaches into the card below it, and the scrolling content reaches
    // below the lowest card (the card holder hangs 420 under the content's top edge).
    void expectCardsClearOfEachOther() const {
        std::vector<const SceneObject*> shown;
        for (const auto& card : app.engine->findWithTag("llantas")->children())
            if (card->alive()) shown.push_back(card.get());
        const float content = app.engine->findWithTag("contenido_llantas")->size.y;
        for (const SceneObject* upper : shown) {
            EXPECT_GE(content, 420 - (upper->position.y - upper->size.y)) << upper->name;
            for (const SceneObject* lower : shown)
                if (lower->position.x == upper->position.x && lower->position.y < upper->position.y) {
                    EXPECT_GE(upper->position.y - upper->size.y, lower->position.y)
                        << upper->name << " over " << lower->name;
                }
        }
    }

    TestApp app;
};

TEST_F(TyreSelectorScreen, SizeSearchListsTheCardsOfThatSizeByBrand) {
    ASSERT_TRUE(app.driver->tap("fil_medida"));
    app.frames(2);
    chooseSize("205", "55", "16");
    ASSERT_TRUE(app.driver->tap("btn_buscar"));
    FiltrosTireSelector::_instance->buscar(); // a second press while it runs lists the sizes once
    app.frames(8);
    const auto shown = cards();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].first, "Trayecto VX_16");
    EXPECT_EQ(shown[0].second, TextList{"205/55R16 89V PVP:$118.40"});
    EXPECT_EQ((TextList{shown[1].first, shown[2].first}.size()), 2u);
    for (const auto& [name, sizes] : shown)
        EXPECT_EQ(sizes.size(), 1u) << name;
    // Brand colours: the first card's name bar in brand 1's yellow, the others in brand 2's red.
    SceneObject* holder = app.engine->findWithTag("llantas");
    EXPECT_EQ(holder->child(0)->get<Llanta_tire>()->bg->color, (Color{249, 164, 49, 255}));
    EXPECT_EQ(holder->child(1)->get<Llanta_tire>()->bg->color, (Color{201, 35, 39, 255}));
    // Two cards a grid row; the third starts the next row and the content grows.
    EXPECT_EQ(holder->child(0)->position.x, -150);
    EXPECT_EQ(holder->child(1)->position.x, 150);
    EXPECT_EQ(holder->child(2)->position.y, -50);
    EXPECT_EQ(app.engine->findWithTag("contenido_llantas")->size.y, 890);
    // The filters panel makes way for the grid; the size button carries the product.
    EXPECT_EQ(app.engine->find("Filtros"), nullptr);
    const auto* size = holder->child(0)->findChild("contenido")->child(0)->get<Llanta_tire>();
    EXPECT_EQ(size->product_id, "11");
    EXPECT_EQ(size->product_nombre, "Trayecto VX");
    EXPECT_EQ(size->product_foto, "trayecto_vx");
    EXPECT_EQ(size->product_mesure, "205/55R16");
    // The product picture comes from the package folder.
    EXPECT_TRUE(holder->child(0)->findDescendant("img_llanta")->get<Image>()->sprite);
    // A size button opens the product's detail panel over the hidden cards; the back key closes it.
    ASSERT_TRUE(app.driver->tap("btn_llanta"));
    app.frames(2);
    ASSERT_TRUE(Detalle::_instance);
    EXPECT_EQ(Detalle::_instance->product_id, "11");
    EXPECT_EQ(Detalle::_instance->product_mesure, "205/55R16");
    EXPECT_TRUE(Globals::activedetail);
    EXPECT_TRUE(cards().empty());
    app.driver->key("back");
    app.frames(2);
    EXPECT_FALSE(Globals::activedetail);
    EXPECT_EQ(cards().size(), 3u);
    EXPECT_EQ(app.engine->activeScreen(), "TireSelector");
}

TEST_F(TyreSelectorScreen, CompatibleTabListsTheSizesInsideTheToleranceWindow) {
    ASSERT_TRUE(app.driver->tap("fil_medida"));
    app.frames(2);
    chooseSize("205", "55", "16");
    ASSERT_TRUE(app.driver->tap("btn_buscar"));
    app.frames(8);
    ASSERT_TRUE(app.driver->tap("btn_medidacompatible"));
    app.frames(1);
    EXPECT_TRUE(overlayShown());
    EXPECT_EQ(app.driver->text("text_loading"),
              "Por favor, espere mientras se buscan las\nmedidas compatibles.");
    app.frames(10);
    EXPECT_FALSE(overlayShown());
    const auto shown = cards();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].first, "Trayecto VX_16");
    EXPECT_EQ(shown[0].second.size(), 4u); // 195/55, 195/60, 205/55 and 215/55 on rim 16
    EXPECT_EQ(app.engine->findWithTag("llantas")->child(0)->size.y, 400 + 3 * 42);
    TextList names = cardNames();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (TextList{"Aurora Touring_16", "Trayecto VX_16", "Urbano Plus_16"}));

    // The same tab again only repaints; the original tab lists the search's sizes again.
    ASSERT_TRUE(app.driver->tap("btn_medidacompatible"));
    app.frames(2);
    EXPECT_FALSE(overlayShown());
    ASSERT_TRUE(app.driver->tap("btn_medidaoriginal"));
    app.frames(8);
    EXPECT_EQ(cards().size(), 3u);
    EXPECT_EQ(cards()[0].second, TextList{"205/55R16 89V PVP:$118.40"});
}

TEST_F(TyreSelectorScreen, VehicleSearchListsTheOriginalSizesOfTheYear) {
    ASSERT_TRUE(app.driver->tap("fil_vehiculo"));
    app.frames(2);
    ASSERT_TRUE(app.driver->choose("DropDown_marca", app.driver->options("DropDown_marca").at(1)));
    ASSERT_TRUE(app.driver->choose("DropDown_modelo", "BRÍO"));
    ASSERT_TRUE(app.driver->choose("DropDown_anio", "2018"));
    ASSERT_TRUE(app.driver->tap("btn_buscar"));
    app.frames(10);
    TextList names = cardNames();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (TextList{"Ciudad Eco_15", "Urbano Plus_15"}));
    for (const auto& [name, sizes] : cards())
        for (const auto& size : sizes)
            EXPECT_EQ(size.rfind("185/65R15", 0), 0u) << name << " " << size;
    EXPECT_EQ(FiltrosTireSelector::_instance->vehicle_type, "AUTOMOVIL");
}

TEST_F(TyreSelectorScreen, HeaderEntriesListNothingAndTabsWaitForSizeKeys) {
    ASSERT_TRUE(app.driver->tap("fil_medida"));
    app.frames(2);
    ASSERT_TRUE(app.driver->choose("DropDown_ancho_tire", "205"));
    ASSERT_TRUE(app.driver->tap("btn_buscar"));
    app.frames(6);
    EXPECT_TRUE(cards().empty());
    ASSERT_TRUE(app.driver->tap("btn_medidacompatible"));
    app.frames(4);
    EXPECT_FALSE(overlayShown());
    EXPECT_TRUE(cards().empty());
}

// Sizes of one card that reach the grid after cards of later rows: the card grows, and the rows
// under it move down instead of hiding its buttons.
TEST_F(TyreSelectorScreen, CardsWhoseSizesArriveApartPushTheRowsBelowThem) {
    struct Case {
        const char* model;
        const char* year;
    };
    ASSERT_TRUE(app.driver->tap("fil_vehiculo"));
    app.frames(2);
    for (const Case& vehicle : {Case{"CORSA", "2021"}, Case{"MILANO", "2022"}, Case{"CORSA", "2021"}}) {
        SCOPED_TRACE(vehicle.model);
        searchVehicle("TORINO", vehicle.model, vehicle.year);
        app.frames(10);
        ASSERT_TRUE(app.driver->tap("btn_medidacompatible"));
        app.frames(20);
        ASSERT_FALSE(cards().empty());
        expectCardsClearOfEachOther();
        ASSERT_TRUE(app.driver->tap("btn_mostrarfiltros"));
        app.frames(2);
    }
    // "Ciudad Eco_13" of the first row got its third size after the second row was placed.
    SceneObject* card = app.engine->findWithTag("llantas")->findChild("Ciudad Eco_13");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->size.y, 484);
    EXPECT_EQ(card->findChild("contenido")->child(2)->position.y, -42 * 2 - 308);
}

// A size tab or a search pressed while a listing still builds is ignored: every size shows once.
TEST_F(TyreSelectorScreen, ATabPressedWhileASearchBuildsIsIgnored) {
    ASSERT_TRUE(app.driver->tap("fil_vehiculo"));
    app.frames(2);
    searchVehicle("AUSTRAL", "VENTO", "2022");
    app.frames(2);
    ASSERT_TRUE(app.driver->tap("btn_medidaoriginal"));
    ASSERT_TRUE(app.driver->tap("btn_medidacompatible"));
    app.frames(10);
    const auto shown = cards();
    ASSERT_EQ(shown.size(), 7u);
    for (const auto& [name, sizes] : shown) {
        TextList once = sizes;
        std::sort(once.begin(), once.end());
        EXPECT_EQ(std::unique(once.begin(), once.end()), once.end()) << name;
    }
    // The tabs were left as they were: the compatible tab computes when pressed now.
    ASSERT_TRUE(app.driver->tap("btn_medidacompatible"));
    app.frames(1);
    EXPECT_TRUE(overlayShown());
    FiltrosTireSelector::_instance->buscar(); // a search started while the tab builds is ignored
    app.frames(20);
    EXPECT_FALSE(overlayShown());
    EXPECT_GT(cards()[0].second.size(), shown[0].second.size());
    expectCardsClearOfEachOther();
}

// The back key during a compatible search: the loading screen stays up until "Menu" shows.
TEST_F(TyreSelectorScreen, BackKeyDuringACompatibleSearchKeepsTheLoadingScreen) {
    ASSERT_TRUE(app.driver->tap("fil_vehiculo"));
    app.frames(2);
    searchVehicle("TORINO", "CORSA", "2021");
    app.frames(10);
    ASSERT_TRUE(app.driver->tap("btn_medidacompatible"));
    app.frames(1);
    app.driver->key("back");
    for (int frame = 0; frame < 600 && app.engine->activeScreen() == "TireSelector"; ++frame) {
        ASSERT_TRUE(overlayShown()) << "frame " << frame;
        const std::string text = app.driver->text("text_loading");
        EXPECT_TRUE(text == "Cargando Menu..." || text == "Finalizando...") << text;
        app.frames(1);
    }
    EXPECT_EQ(app.engine->activeScreen(), "Menu");
}

// The detail panels of the two products with fixed rating tables outside Mexico, opened from their
// size buttons: every speed-index label shows clear of the rating cells, and every technology
// row lies inside its own section, above the characteristics.
TEST_F(TyreSelectorScreen, DetailSectionsOfTheFixedRatingProductsKeepTheirRowsApart) {
    ASSERT_TRUE(app.driver->tap("fil_medida"));
    app.frames(2);
    chooseSize("215", "65", "16");
    ASSERT_TRUE(app.driver->tap("btn_buscar"));
    app.frames(8);
    for (const char* card : {"Cumbre HT_16", "Titán HT_16"}) {
        SCOPED_TRACE(card);
        SceneObject* shown = app.engine->findWithTag("llantas")->findChild(card);
        ASSERT_NE(shown, nullptr);
        shown->findChild("contenido")->child(0)->get<Llanta_tire>()->activardetalle();
        app.frames(2);
        ASSERT_TRUE(Detalle::_instance);
        Detalle& panel = *Detalle::_instance;

        SceneObject* utqg = panel.tagged("UTQG");
        std::vector<Rect> labels, cells;
        for (const auto& child : utqg->children()) {
            if (child->name == "myTextGO1") labels.push_back(child->worldRect());
            if (child->get<Item_UTQG>()) cells.push_back(child->worldRect());
        }
        ASSERT_FALSE(labels.empty());
        for (const Rect& label : labels) {
            EXPECT_TRUE(within(label, utqg->worldRect())) << label.y;
            for (const Rect& cell : cells)
                EXPECT_FALSE(overlap(label, cell)) << label.y << " meets a cell at " << cell.y;
        }

        const Rect technologies = panel.tagged("tecnologias")->worldRect();
        const Rect characteristics = panel.tagged("caracteristicas")->worldRect();
        size_t rows = 0;
        for (const auto& child : panel.tagged("tecnologias")->children()) {
            if (!child->get<Item_tecnologia>()) continue;
            ++rows;
            EXPECT_TRUE(within(child->worldRect(), technologies)) << child->position.x;
            EXPECT_FALSE(overlap(child->worldRect(), characteristics)) << child->position.x;
        }
        EXPECT_EQ(rows, 3u);
        panel.desactivardetalle();
        app.frames(2);
    }
}
} // namespace

TEST_F(TyreSelectorScreen, TabsAndTogglesShowTheirStateAndTheLastSizeRowScrollsIntoView) {
    auto underlined = [&](const char* tab) {
        return app.engine->find(tab)->findChild("selec_marca")->activeSelf();
    };
    auto caption = [&](const char* tab) {
        return app.engine->find(tab)->findChild("Text")->get<Label>()->color;
    };
    EXPECT_FALSE(underlined("fil_medida"));
    EXPECT_FALSE(underlined("fil_vehiculo"));
    ASSERT_TRUE(app.driver->tap("fil_medida"));
    app.frames(1);
    EXPECT_TRUE(underlined("fil_medida"));
    EXPECT_FALSE(underlined("fil_vehiculo"));
    EXPECT_EQ(caption("fil_medida"), Color::white());
    EXPECT_EQ(caption("fil_vehiculo"), ScreenParts::kNavy);                  // readable on the pale tint
    EXPECT_EQ(app.engine->find("fil_vehiculo")->get<Image>()->color.a, 128); // the tint stays

    // The run-flat toggle shows its "off" picture before the first tap; the rear-size button its state.
    EXPECT_TRUE(app.engine->find("filtro_ssr")->get<Image>()->sprite);
    SceneObject* rearOn = app.engine->find("btn_posterior")->findDescendant("img_activo");
    ASSERT_NE(rearOn, nullptr);
    EXPECT_FALSE(rearOn->activeSelf());
    ASSERT_TRUE(app.driver->tap("btn_posterior"));
    app.frames(1);
    EXPECT_TRUE(rearOn->activeSelf());
    ASSERT_TRUE(app.driver->tap("btn_posterior"));
    app.frames(1);
    EXPECT_FALSE(rearOn->activeSelf());

    // At full scroll the last card's size row lies inside the result grid and on the canvas.
    chooseSize("205", "55", "16");
    ASSERT_TRUE(app.driver->tap("btn_buscar"));
    app.frames(8);
    ASSERT_EQ(cards().size(), 3u);
    SceneObject& grid = *app.engine->find("Resultados");
    grid.get<ScrollView>()->setVerticalNormalizedPosition(0);
    const Rect view = grid.worldRect();
    const Rect last =
        app.engine->findWithTag("llantas")->child(2)->findChild("contenido")->child(0)->worldRect();
    EXPECT_GE(view.y, 0);
    EXPECT_GE(last.y, view.y);
    EXPECT_LE(last.y + last.height, view.y + view.height);
}

// Under every grid row the next one begins 50 below the row's tallest card, or 50 below the
// row's least height of 405, whichever is lower, also where a card got a size after the rows
// below it were placed.
TEST(TyreSelectorGrid, EveryRowKeepsTheGapUnderTheTallestCardAboveIt) {
    struct Case {
        const char* seller;
        const char* brand;
        const char* model;
        const char* year;
    };
    const Case cases[] = {
        {"peru;Ana Quispe;1;ana@example.org", "PAMPA", "LLANURA", "2019"},
        {"peru;Ana Quispe;1;ana@example.org", "PAMPA", "LLANURA", "2020"},
        {"mexico;Jorge Ramirez;1;jorge@example.com", "QUETZAL", "JADE", "2021"},
        {"mexico;Jorge Ramirez;1;jorge@example.com", "QUETZAL", "JADE", "2022"},
        {"mexico;Jorge Ramirez;1;jorge@example.com", "QUETZAL", "JADE", "2023"},
        {"mexico;Jorge Ramirez;1;jorge@example.com", "QUETZAL", "JADE", "2024"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.model) + " " + c.year);
        TestApp app;
        ASSERT_TRUE(app.sampleSellerDevice(c.seller));
        app.start();
        ASSERT_TRUE(app.driver->untilScreen("Menu", 10));
        for (const std::string& command : std::vector<std::string>{
                 "tap btn_tireselector", "until-screen TireSelector", "frames 2", "tap fil_vehiculo",
                 "frames 2", std::string("choose DropDown_marca ") + c.brand,
                 std::string("choose DropDown_modelo ") + c.model,
                 std::string("choose DropDown_anio ") + c.year, "tap btn_buscar", "frames 10",
                 "tap btn_medidacompatible", "frames 30"})
            ASSERT_TRUE(app.driver->execute(command).ok) << command;

        std::map<float, float, std::greater<>> lowestBottomByTop;
        for (const auto& card : app.engine->findWithTag("llantas")->children()) {
            if (!card->alive()) continue;
            const float bottom = card->position.y - card->size.y;
            auto [row, added] = lowestBottomByTop.emplace(card->position.y, bottom);
            if (!added) row->second = std::min(row->second, bottom);
        }
        ASSERT_GE(lowestBottomByTop.size(), 3u);
        for (auto row = lowestBottomByTop.begin(); std::next(row) != lowestBottomByTop.end(); ++row) {
            const auto [top, lowestBottom] = *row;
            EXPECT_EQ(std::next(row)->first, std::min(top - 405, lowestBottom) - 50) << "row at " << top;
        }
    }
}
