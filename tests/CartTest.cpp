/*
 * Checks how a tyre size becomes a cart entry: first the text key on its own, then the add buttons
 * of the tyre selector in a running TestApp. The key tests parse a small catalogue in place and
 * need no app. The fixture tests begin with search(), which prepares a seller's device, walks to
 * the selector and runs a size search, so that addButtons() and press() have result cards to work
 * on. Results are read from the static SaveLoad::listaCompras, the saved list file, the popups,
 * the log and the badge.
 */
#include "catalogue/CatalogueDatasets.h"
#include "catalogue/SaveLoad.h"
#include "platform/controls/Button.h"
#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Serializer.h"
#include "platform/engine/Engine.h"
#include "quotation/CartItemKey.h"
#include "selector/Llanta_tire.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {
using TextList = std::vector<std::string>;

TEST(CartItemKey, BuildsSplitsAndMatchesRecordTexts) {
    // The first and third records build the same key and differ in code alone, so the match below
    // can tell which of them won. The second writes its width as a number instead of a string.
    const auto doc = JsonDocument::parse(R"({"37": [
      {"width": "205", "series": "55", "ring": "16", "ic_iv": "91V", "characteristic": "", "mesure": "205/55R16",
       "price": "118.40", "code": "1"},
      {"width": 205, "series": "55", "ring": "16", "ic_iv": "91V", "characteristic": "", "mesure": "205/55R16",
       "price": "120.00", "code": "2"},
      {"width": "205", "series": "55", "ring": "16", "ic_iv": "91V", "characteristic": "", "mesure": "205/55R16",
       "price": "118.40", "code": "3"}]})");
    const JsonValue records = doc.root()["37"];
    const std::string key = CartItemKey::build("37", records[0]);
    // Eight fields joined by "_". The empty characteristic keeps its place, hence the double
    // underscore after 91V; without it size and price would move one position forward in split().
    EXPECT_EQ(key, "37_205_55_16_91V__205/55R16_118.40");
    EXPECT_EQ(CartItemKey::build("37", records[1]),
              "37_205_55_16_91V__205/55R16_120.00"); // number literal as written
    EXPECT_EQ(CartItemKey::split(key), (TextList{"37", "205", "55", "16", "91V", "", "205/55R16", "118.40"}));
    EXPECT_EQ(CartItemKey::productId(key), "37");
    // The last matching record decides.
    const auto matched = CartItemKey::match(doc.root(), key);
    ASSERT_TRUE(matched);
    EXPECT_EQ(matched->code, "3");
    EXPECT_EQ(matched->price, "118.40");
    // A changed price, another product, a value holding "_" and a short key match nothing.
    for (const char* other : {"37_205_55_16_91V__205/55R16_99.00", "38_205_55_16_91V__205/55R16_118.40",
                              "37_205_55_16_91V_X_L_205/55R16_118.40", "37_205_55"})
        EXPECT_FALSE(CartItemKey::match(doc.root(), other)) << other;
}

// Blanks go before the price is judged, so " N/A " counts as "N/A" and two spaces count as an
// empty price.
TEST(CartItemKey, SoldPricesWithBlanksRemoved) {
    for (auto [price, sold] :
         {std::pair{"118.40", true}, {"N/A", false}, {" N/A ", false}, {"", false}, {"  ", false}})
        EXPECT_EQ(CartItemKey::isSold(price), sold) << '"' << price << '"';
}

// A device that finished a first sync with the sample catalogue.
void catalogueDevice(TestApp& app, const std::string& quoting) {
    ASSERT_TRUE(app.sampleSellerDevice("ecuador;Ana Quispe;" + quoting + ";ana@example.org"));
}

// gtest builds a new fixture, and with it a new TestApp, for each test.
class CartFromTyreResults : public ::testing::Test {
protected:
    // The device is prepared before app.start(), so the app comes up logged in and reaches the
    // menu. Width, series and rim are chosen in that order because a pick refills the list after
    // it.
    void search(const char* width, const char* series, const char* rim, const std::string& quoting = "1") {
        catalogueDevice(app, quoting);
        app.start();
        ASSERT_TRUE(app.driver->untilScreen("Menu", 10));
        ASSERT_TRUE(app.driver->tap("btn_tireselector"));
        ASSERT_TRUE(app.driver->untilScreen("TireSelector", 10));
        app.frames(2);
        ASSERT_TRUE(app.driver->tap("fil_medida"));
        app.frames(2);
        ASSERT_TRUE(app.driver->choose("DropDown_ancho_tire", width));
        ASSERT_TRUE(app.driver->choose("DropDown_serie_tire", series));
        ASSERT_TRUE(app.driver->choose("DropDown_rin_tire", rim));
        ASSERT_TRUE(app.driver->tap("btn_buscar"));
        app.frames(8);
    }
    // The add buttons of the result cards, in grid order.
    std::vector<SceneObject*> addButtons() const {
        // Sizes without an add button are skipped. The pointers belong to the scene; after another
        // search, call this again for the new cards.
        std::vector<SceneObject*> found;
        for (const auto& card : app.engine->findWithTag("llantas")->children())
            for (const auto& size : card->findChild("contenido")->children())
                if (SceneObject* add = size->findChild("btn_agregarcarrito")) found.push_back(add);
        return found;
    }
    void press(SceneObject* add) {
        // The button name occurs once per size, so the tap goes by the path from the result grid
        // to this very button.
        ASSERT_TRUE(app.driver->tap(TestApp::pathTo(*app.engine->findWithTag("llantas"), *add)))
            << app.driver->lastError();
        app.frames(1);
    }
    std::string badge() const { return app.driver->text("txt_carrito"); }

    TestApp app;
};

TEST_F(CartFromTyreResults, AddsEachSizeOnceAndCountsTheBadge) {
    search("205", "55", "16");
    const auto buttons = addButtons();
    ASSERT_EQ(buttons.size(), 3u);
    Log::Capture log;
    press(buttons[0]);
    EXPECT_EQ(app.driver->popups(), TextList{"Item agregado en el carrito cotizador."});
    EXPECT_TRUE(log.contains("AgregarCarrito, product_id: 11"));
    EXPECT_TRUE(log.contains("SaveLoad.listaCompras.Count:_ 1"));
    EXPECT_FALSE(buttons[0]->get<Button>()->interactable);
    ASSERT_TRUE(app.driver->tap("btn_cerrar"));
    press(buttons[2]);
    ASSERT_TRUE(app.driver->tap("btn_cerrar"));
    press(buttons[1]);
    EXPECT_EQ(badge(), "3");
    // A copy, so the second attempt below can be compared with the list as it was.
    const TextList saved = SaveLoad::listaCompras;
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_EQ(saved[0], "11_205_55_16_89V__205/55R16_118.40");
    // Read back from the file, so this fails if an add changes the list in memory without saving
    // it.
    EXPECT_EQ(Serializer::readList(app.file("/listaCompras.gd")).value, saved);

    // A size already in the cart: nothing saved, no message, the button disabled.
    ASSERT_TRUE(app.driver->tap("btn_cerrar"));
    ASSERT_TRUE(app.driver->tap("btn_mostrarfiltros"));
    app.frames(1);
    ASSERT_TRUE(app.driver->tap("btn_buscar"));
    app.frames(8);
    SceneObject* again = addButtons().at(0);
    EXPECT_TRUE(again->get<Button>()->interactable); // new cards start enabled
    press(again);
    EXPECT_TRUE(app.driver->popups().empty());
    EXPECT_FALSE(again->get<Button>()->interactable);
    EXPECT_EQ(SaveLoad::listaCompras, saved);
    EXPECT_EQ(badge(), "3");
}

TEST_F(CartFromTyreResults, UnsoldSizeIsRefusedAndLeavesTheButton) {
    search("225", "45", "18");
    // Furia UHP sells 225/45R18 nowhere: its only record is priced " N/A ".
    std::vector<SceneObject*> buttons;
    // The search may show other products too; the size object above the button carries the product
    // id that singles out product 24.
    for (SceneObject* add : addButtons())
        if (add->parent()->get<Llanta_tire>()->product_id == "24") buttons.push_back(add);
    ASSERT_EQ(buttons.size(), 1u);
    Log::Capture log;
    press(buttons[0]);
    EXPECT_EQ(app.driver->popups(), TextList{"Item no existe en inventario."});
    EXPECT_TRUE(log.contains("no se puede agregar por que es N/A"));
    EXPECT_TRUE(buttons[0]->get<Button>()->interactable);
    EXPECT_TRUE(SaveLoad::listaCompras.empty());
    EXPECT_FALSE(Files::exists(app.file("/listaCompras.gd")));
    EXPECT_EQ(badge(), "0");
}

TEST_F(CartFromTyreResults, LastPricedRecordOfTheSizeDecides) {
    search("215", "60", "16");
    // Trayecto VX lists 215/60R16 twice: priced " N/A ", then 116.00.
    SceneObject* trayecto = nullptr;
    for (SceneObject* add : addButtons())
        if (!trayecto && add->parent()->get<Llanta_tire>()->product_id == "11") trayecto = add;
    ASSERT_NE(trayecto, nullptr);
    press(trayecto);
    ASSERT_EQ(SaveLoad::listaCompras.size(), 1u);
    // Position 0 is the product id, 6 the size text and 7 the price. The price must be that of the
    // later record, 116.00.
    const auto key = CartItemKey::split(SaveLoad::listaCompras[0]);
    EXPECT_EQ(key[0], "11");
    EXPECT_EQ(key[6], "215/60R16");
    EXPECT_EQ(key[7], "116.00");
}

TEST_F(CartFromTyreResults, NoAddButtonWithoutQuotingRights) {
    search("205", "55", "16", "0");
    // Results have to be there first, otherwise a missing button would prove nothing.
    ASSERT_FALSE(app.engine->findWithTag("llantas")->children().empty());
    EXPECT_EQ(app.engine->find("btn_agregarcarrito"), nullptr);
}
} // namespace
