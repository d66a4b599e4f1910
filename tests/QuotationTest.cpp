/*
 * Covers the quotation from its plain helpers up to whole journeys through the app. Amount
 * formatting, parsing and row naming are tested by direct calls; the rest prepares a device with a
 * saved cart, starts the app and works the screen through the driver. The fixture's helpers find
 * rows by holder tag and row name, the tyre rows being named by their cart key. Changes show after
 * some frames, so the tests run frames between an action and what they read. Cart changes are
 * checked in SaveLoad::listaCompras, and in places in the stored file and the badge too.
 */
#include "catalogue/CatalogueDatasets.h"
#include "catalogue/SaveLoad.h"
#include "platform/controls/Image.h"
#include "platform/controls/InputField.h"
#include "platform/controls/Label.h"
#include "platform/core/Files.h"
#include "platform/core/Serializer.h"
#include "platform/engine/Engine.h"
#include "quotation/AmountText.h"
#include "quotation/BoolAdicional.h"
#include "quotation/FiltrosCotizador.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace {
using TextList = std::vector<std::string>;

// The sign stands after the dollar, and a result that rounds to zero loses it: -0.004 gives
// "$0.00" while -0.005 gives "$-0.01".
TEST(AmountText, FormatsWithGroupsAndTwoDecimals) {
    struct Case {
        double value;
        const char* text;
    };
    // Halves round away from zero by the decimal value one reads, not by the stored binary one:
    // 1.005 is held slightly below itself and would print as 1.00, yet "$1.01" is wanted. In
    // 999.995 the carry runs through all digits and opens a new group. 57.1488 and 533.3888 are
    // the tax and total that the last test of this file reaches.
    for (auto [value, text] : {Case{1234.5, "$1,234.50"},
                               {2.675, "$2.68"},
                               {1.005, "$1.01"},
                               {0, "$0.00"},
                               {-1234.5, "$-1,234.50"},
                               {-0.004, "$0.00"},
                               {-0.005, "$-0.01"},
                               {1234567.891, "$1,234,567.89"},
                               {999.995, "$1,000.00"},
                               {100, "$100.00"},
                               {0.1 + 0.2, "$0.30"},
                               {57.1488, "$57.15"},
                               {533.3888, "$533.39"}})
        EXPECT_EQ(AmountText::format(value), text) << value;
    // Values that are no number are shown as zero, so neither "nan" nor "inf" reaches a label.
    EXPECT_EQ(AmountText::format(std::nan("")), "$0.00");
    EXPECT_EQ(AmountText::format(INFINITY), "$0.00");
    EXPECT_EQ(AmountText::formatPlain(1200), "1,200.00");
}

// The inverse of format, as needed for fields the seller types into.
TEST(AmountText, ReadsBackWithoutGroupsAndDollar) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    // The whole text has to be a number: "12a" gives no value instead of 12. Empty text and a lone
    // "$" also give none, which keeps them apart from "$0", a real zero.
    for (auto [text, value] : {Case{"$1,234.50", 1234.5},
                               {"$-1,234.50", -1234.5},
                               {"$0", 0.0},
                               {"118.40", 118.4},
                               {"", std::nullopt},
                               {"$", std::nullopt},
                               {"12a", std::nullopt}})
        EXPECT_EQ(AmountText::parse(text), value) << text;
}

// The first argument picks the brand name and an unknown one, such as "9", leaves it empty, so the
// name starts with a space. The last argument is joined to the code by an underscore only when it
// is not empty.
TEST(QuotationRows, RowNameAndRepeatedAdd) {
    EXPECT_EQ(FiltrosCotizador::rowName("1", "Ruta", "205/55R16", "91V", "123", ""),
              "VELTRANO TIRE Ruta_205/55R16 91V(123)");
    EXPECT_EQ(FiltrosCotizador::rowName("1", "Ruta", "205/55R16", "91V", "123", "XL"),
              "VELTRANO TIRE Ruta_205/55R16 91V(123_XL)");
    EXPECT_EQ(FiltrosCotizador::rowName("3", "X", "m", "i", "c", ""), "TESSARO X_m i(c)");
    EXPECT_EQ(FiltrosCotizador::rowName("9", "X", "m", "i", "c", ""), " X_m i(c)");
    // Only a whole number is counted up. Text such as "2.5", "" or "abc" starts again at 1, so a
    // repeated add gives a valid quantity whatever was typed.
    for (auto [typed, next] : {std::pair{"1", "2"}, {"7", "8"}, {"2.5", "1"}, {"", "1"}, {"abc", "1"}})
        EXPECT_EQ(FiltrosCotizador::oneMore(typed), next) << typed;
}

// Cart keys as they are saved: fields joined by underscores, an empty one showing as a double
// underscore, with the price last. Urbano and Aurora differ in the first field alone. Because the
// price is part of the key, the same Urbano tyre has another key in the test for Mexico, ending in
// 1931.77.
constexpr const char* kTrayecto = "11_205_55_16_89V__205/55R16_118.40";
constexpr const char* kUrbano = "41_205_55_16_89H__205/55R16_104.42";
constexpr const char* kAurora = "30_205_55_16_89H__205/55R16_104.42";

// A device that finished a first sync with the sample catalogue, with a saved cart.
void syncedDevice(TestApp& app, const std::string& country, const TextList& cart) {
    // The catalogue as the server answers it for that country.
    ASSERT_TRUE(app.sampleSellerDevice(country + ";Ana Quispe;1;ana@example.org"));
    // The cart has to be on the device before the app starts, since the start loads it. For an
    // empty cart nothing is written here.
    if (!cart.empty()) {
        ASSERT_TRUE(Serializer::write(app.file("/listaCompras.gd"), cart));
    }
}

// Tests start with open(), except the last, which comes to the screen by way of the tyre selector.
class QuotationScreen : public ::testing::Test {
protected:
    // The country settles the catalogue, its prices, the tax rate and whether a unit price can be
    // edited.
    void open(const TextList& cart, const std::string& country = "ecuador") {
        syncedDevice(app, country, cart);
        app.start();
        ASSERT_TRUE(app.driver->untilScreen("Menu", 10));
        ASSERT_TRUE(app.driver->tap("btn_cotizador"));
        ASSERT_TRUE(app.driver->untilScreen("Cotizador", 10));
        app.frames(2);
    }
    // Dereferenced unchecked, so the quotation screen has to be open.
    SceneObject& holder(const char* tag) const { return *app.engine->findWithTag(tag); }
    // Removes a row with a finger on its delete button.
    void removeRow(const SceneObject& row) {
        // Rows share the child name "btn_eliminar", so the tap needs the full path through this
        // row's parent to hit the right one.
        ASSERT_TRUE(app.driver->tap(TestApp::pathTo(*row.parent(), *row.findChild("btn_eliminar"))))
            << app.driver->lastError();
    }
    // The rows of a holder: name and position.
    std::vector<std::pair<std::string, float>> rows(const char* tag) const {
        std::vector<std::pair<std::string, float>> shown;
        // Removed rows may linger among the children, so only living ones count.
        for (const auto& row : holder(tag).children())
            if (row->alive()) shown.emplace_back(row->name, row->position.y);
        return shown;
    }
    std::string field(const std::string& row, const char* child, const char* tag = "llantascotizador") const {
        for (const auto& object : holder(tag).children())
            if (object->alive() && object->name == row) {
                // Inputs such as the quantity keep their text in an InputField, while names are
                // plain Labels; the input is tried first. The child has to exist and carry one of
                // the two.
                SceneObject* c = object->findDescendant(child);
                if (auto* input = c->get<InputField>()) return input->text();
                return c->get<Label>()->text;
            }
        // A missing row gives this text, so the comparison in the test fails with a readable
        // message.
        return "(no row)";
    }
    void typeInto(const std::string& row, const char* child, const std::string& text,
                  const char* tag = "llantascotizador") {
        for (const auto& object : holder(tag).children())
            if (object->alive() && object->name == row) {
                auto* input = object->findDescendant(child)->get<InputField>();
                // Emptied first so that the typed text replaces the old value. If no living row
                // has the name, nothing is typed.
                input->setText("");
                input->type(text);
            }
    }
    void chooseSize(const char* width, const char* series, const char* rim) {
        // The width goes first because the series list is built from it; the series and then the
        // rim follow in the order of the chain.
        ASSERT_TRUE(app.driver->choose("DropDown_ancho_tire", width));
        ASSERT_TRUE(app.driver->choose("DropDown_serie_tire", series));
        ASSERT_TRUE(app.driver->choose("DropDown_rin_tire", rim));
    }
    std::string badge() const { return app.driver->text("txt_carrito"); }

    TestApp app;
};

TEST_F(QuotationScreen, RebuildsOneRowPerSavedKeyAndSkipsKeysWithoutRecord) {
    // A key priced before a catalogue update matches no record: no row, and it stays saved.
    const std::string stale = "11_205_55_16_89V__205/55R16_99.00";
    open({kTrayecto, stale, kUrbano, kAurora});
    // Rows lie 86 apart starting at -43, so the third is at -43 - 2 x 86 = -215. The stale key
    // takes no slot: Urbano follows Trayecto directly.
    EXPECT_EQ(rows("llantascotizador"), (std::vector<std::pair<std::string, float>>{
                                            {kTrayecto, -43}, {kUrbano, -129}, {kAurora, -215}}));
    // Model name and product code are not in the key, so seeing them here proves that the row was
    // filled from the catalogue record.
    EXPECT_EQ(field(kTrayecto, "txt_nombrellanta"), "VELTRANO TIRE Trayecto VX_205/55R16 89V(104163)");
    EXPECT_EQ(field(kUrbano, "txt_nombrellanta"), "HALVORN Urbano Plus_205/55R16 89H(105612)");
    EXPECT_EQ(field(kTrayecto, "txt_vunitario"), "$118.40");
    // The cart saves keys without quantities, so a rebuilt row starts at 1.
    EXPECT_EQ(field(kTrayecto, "txt_cantidad"), "1");
    EXPECT_TRUE(holder("llantascotizador").child(0)->findDescendant("img")->get<Image>()->sprite);
    EXPECT_EQ(SaveLoad::listaCompras.size(), 4u);
    EXPECT_EQ(badge(), "4"); // the badge counts saved keys
    // The holders follow the rows: three rows grow the tyre holder by 3 x 85.
    EXPECT_EQ(holder("llantascotizador").size.y, 1 + 3 * 85);
    // 256 is the tyre holder's height, 1 + 3 x 85; the services, and below them the totals, hang
    // from its lower edge.
    EXPECT_EQ(holder("adicionales").position.y, holder("llantascotizador").position.y - 256 - 5);
    EXPECT_EQ(holder("cotizador").size.y, 1 + 256 + 1412);
    // The controller lists just the keys that got a row, while SaveLoad::listaCompras still holds
    // the stale one as well.
    EXPECT_EQ(FiltrosCotizador::_instance->listacarrito, (TextList{kTrayecto, kUrbano, kAurora}));

    // Removing the middle row closes the gap, takes its key out of the cart and the badge.
    const float totalsBefore = holder("totalcotizador").position.y;
    SceneObject* middle = holder("llantascotizador").child(1);
    removeRow(*middle);
    app.frames(2);
    EXPECT_EQ(rows("llantascotizador"),
              (std::vector<std::pair<std::string, float>>{{kTrayecto, -43}, {kAurora, -129}}));
    EXPECT_EQ(holder("totalcotizador").position.y, totalsBefore + 85);
    // The stale key keeps its place between the others: removal takes out the row's key and does
    // not rebuild the cart from the visible rows. The file is checked too, since the next start
    // reads it.
    EXPECT_EQ(SaveLoad::listaCompras, (TextList{kTrayecto, stale, kAurora}));
    EXPECT_EQ(Serializer::readList(app.file("/listaCompras.gd")).value,
              (TextList{kTrayecto, stale, kAurora}));
    EXPECT_EQ(badge(), "3");
}

TEST_F(QuotationScreen, AddsTheChosenSizeOnceAndCountsRepeats) {
    open({});
    // With no product chosen, adding shows a message. It is closed before going on, because a
    // pop-up covers the controls below it.
    ASSERT_TRUE(app.driver->tap("btn_agregar"));
    app.frames(2);
    EXPECT_EQ(app.driver->popups(), TextList{"Selecciona el producto a cotizar."});
    ASSERT_TRUE(app.driver->tap("btn_cerrar"));

    chooseSize("205", "55", "16");
    app.frames(1);
    const TextList products = app.driver->options("DropDown_producto_tire");
    // The first option is the prompt, so four options mean three tyres and index 1 is the first of
    // them.
    ASSERT_EQ(products.size(), 4u);
    EXPECT_EQ(products[1], "Trayecto VX 205/55R16 89V PVP:$118.40");
    ASSERT_TRUE(app.driver->choose("DropDown_producto_tire", products[1]));
    ASSERT_TRUE(app.driver->tap("btn_agregar"));
    // No frame runs between the two taps, so the second arrives before the first has been drawn;
    // it still has to find the same row and make the quantity 2.
    ASSERT_TRUE(app.driver->tap("btn_agregar")); // a quick second press raises the quantity
    app.frames(6);
    EXPECT_EQ(rows("llantascotizador"), (std::vector<std::pair<std::string, float>>{{kTrayecto, -43}}));
    EXPECT_EQ(field(kTrayecto, "txt_cantidad"), "2");
    EXPECT_EQ(SaveLoad::listaCompras, TextList{kTrayecto});
    // The badge counts keys, not units: two tyres of one kind are still 1.
    EXPECT_EQ(badge(), "1");
    EXPECT_TRUE(app.driver->popups().empty()); // no confirmation on this screen
}

TEST_F(QuotationScreen, SizeListFollowsVehicleTypeAndRefusesUnsoldEntries) {
    open({});
    chooseSize("215", "60", "16");
    app.frames(1);
    // A size priced " N/A " is listed, but adding it shows the refusal.
    const TextList all = app.driver->options("DropDown_producto_tire");
    ASSERT_EQ(all.size(), 5u);
    // The spaces around N/A, the one at the end included, belong to the option's text and have to
    // stay.
    const std::string unsold = "Trayecto VX 215/60R16 93V PVP:$ N/A ";
    ASSERT_NE(std::find(all.begin(), all.end(), unsold), all.end());
    ASSERT_TRUE(app.driver->choose("DropDown_producto_tire", unsold));
    ASSERT_TRUE(app.driver->tap("btn_agregar"));
    app.frames(4);
    EXPECT_EQ(app.driver->popups(), TextList{"Item no existe en inventario."});
    EXPECT_TRUE(rows("llantascotizador").empty());
    EXPECT_TRUE(SaveLoad::listaCompras.empty());

    // "VAN" keeps the sizes marked for vans only; 205/55R16 has none.
    ASSERT_TRUE(app.driver->tap("btn_cerrar"));
    // The vehicle type is chosen before the size, so the product list is built with the filter
    // already on.
    ASSERT_TRUE(app.driver->choose("DropDown_segmento_tire", "VAN"));
    chooseSize("205", "55", "16");
    app.frames(1);
    // Just the prompt is left; without the filter the same size lists three tyres.
    EXPECT_EQ(app.driver->options("DropDown_producto_tire").size(), 1u);
}

TEST_F(QuotationScreen, ServiceTogglesAddAndRemoveRowsInOrder) {
    open({});
    // The index into the toggles is the number at the end of the button's name, which is also the
    // name of the service's row.
    auto toggleOn = [&](int n) {
        return FiltrosCotizador::_instance->listabtnadicionales[static_cast<size_t>(n)]
            ->obj()
            .get<BoolAdicional>()
            ->on;
    };
    ASSERT_TRUE(app.driver->tap("btn_adicional_4"));
    ASSERT_TRUE(app.driver->tap("btn_adicional_0"));
    app.frames(1);
    // Rows follow the order of the taps, not the service numbers: 4 was tapped first and stands at
    // 0, and service 0 comes 62 below.
    EXPECT_EQ(rows("adicionales"), (std::vector<std::pair<std::string, float>>{{"4", 0}, {"0", -62}}));
    EXPECT_EQ(field("4", "txt_nombre", "adicionales"), "Batería");
    EXPECT_EQ(holder("adicionales").findChild("4")->findDescendant("img")->get<Image>()->sprite->name,
              "bateria");
    // A second tap on the same button takes the row away, and the row under it moves up from -62
    // to 0.
    ASSERT_TRUE(app.driver->tap("btn_adicional_4"));
    app.frames(2);
    EXPECT_EQ(rows("adicionales"), (std::vector<std::pair<std::string, float>>{{"0", 0}}));
    EXPECT_FALSE(toggleOn(4));
    EXPECT_TRUE(toggleOn(0));
    EXPECT_EQ(holder("adicionales").size.y, 1 + 62);
    // 63 is the height of the service holder with one row, 1 + 62; the totals follow 2 below its
    // edge.
    EXPECT_EQ(holder("totalcotizador").position.y, holder("adicionales").position.y - 63 - 2);
}

TEST_F(QuotationScreen, ClearEmptiesTheCartAndReopensEmpty) {
    open({kTrayecto, kUrbano});
    // A service is switched on as well, to show that clearing drops services and not just tyres.
    ASSERT_TRUE(app.driver->tap("btn_adicional_1"));
    ASSERT_TRUE(app.driver->tap("btn_borrar"));
    app.frames(3);
    EXPECT_EQ(app.engine->activeScreen(), "Cotizador");
    EXPECT_TRUE(rows("llantascotizador").empty());
    EXPECT_TRUE(rows("adicionales").empty());
    EXPECT_TRUE(SaveLoad::listaCompras.empty());
    EXPECT_TRUE(Serializer::readList(app.file("/listaCompras.gd")).value.empty());
    // With no row the totals read "$0", not the "$0.00" that formatting a zero gives.
    EXPECT_EQ(app.driver->text("txt_vsubtotal"), "$0");
    EXPECT_EQ(badge(), "0");
}

TEST_F(QuotationScreen, BrandButtonsFillTheBrandProductsAndMarkTheBrand) {
    open({}, "mexico");
    ASSERT_TRUE(app.driver->tap("btn_tessaro"));
    app.frames(1);
    EXPECT_GT(app.driver->options("DropDown_producto_cotizador").size(), 1u);
    // Reads the alpha of the image laid over a brand button: 0 leaves the chosen brand clear, and
    // 166 veils the others.
    auto overlay = [&](const char* name) {
        return app.engine->find(name)->findChild("selec")->get<Image>()->color.a;
    };
    EXPECT_EQ(overlay("btn_tessaro"), 0);
    EXPECT_EQ(overlay("btn_veltrano"), 166);
    EXPECT_EQ(overlay("btn_halvorn"), 166);
}

TEST_F(QuotationScreen, UnitPriceCanBeEditedOutsideEcuador) {
    // The key has to end in the Mexican price, or it would match no record and give no row.
    const std::string urbano = "41_205_55_16_89H__205/55R16_1931.77";
    open({urbano}, "mexico");
    EXPECT_EQ(app.driver->text("txt_iva"), "IVA 16%");
    EXPECT_TRUE(app.engine->find("txt_vunitario")->get<InputField>()->interactable);
    app.frames(1);
    EXPECT_EQ(field(urbano, "txt_vtotal"), "$1,931.77");
    // Typed with dollar and comma to show that an edited price is read as AmountText reads it. The
    // total is 1900.50 x 1.16 = 2204.58.
    typeInto(urbano, "txt_vunitario", "$1,900.50");
    app.frames(2);
    EXPECT_EQ(field(urbano, "txt_vtotal"), "$1,900.50");
    EXPECT_EQ(app.driver->text("txt_preciototal"), "$2,204.58");
}

TEST_F(QuotationScreen, PopupResetRebuildsFromTheSavedCart) {
    open({kTrayecto, kUrbano});
    ASSERT_TRUE(app.driver->tap("btn_adicional_2"));
    // The quantity 5 lives in the row alone. The reset reads the saved keys again, so it has to
    // fall back to 1.
    typeInto(kTrayecto, "txt_cantidad", "5");
    app.frames(1);
    // Called directly on the screen's own controller, which runs the reset without the selector's
    // pop-up around it.
    FiltrosCotizador::_instance->StartPopup();
    app.frames(2);
    EXPECT_EQ(rows("llantascotizador"),
              (std::vector<std::pair<std::string, float>>{{kTrayecto, -43}, {kUrbano, -129}}));
    EXPECT_EQ(field(kTrayecto, "txt_cantidad"), "1");
    EXPECT_TRUE(rows("adicionales").empty());
    EXPECT_FALSE(FiltrosCotizador::_instance->listabtnadicionales[2]->obj().get<BoolAdicional>()->on);
    EXPECT_EQ(holder("llantascotizador").size.y, 1 + 2 * 85);
    // The list of chosen services has to be emptied along with rows and toggles, as the three
    // describe the same state.
    EXPECT_EQ(FiltrosCotizador::_instance->listaadicionales, std::vector<int>{});
}

// The road of a quotation: a size added from the tyre results, the row on the quotation screen,
// a quantity and a discount typed, the totals read.
TEST_F(QuotationScreen, SizeFromTheTyreResultsIsQuotedWithTotals) {
    // The cart starts empty and open() is not used, because the tyre is to come from the selector.
    syncedDevice(app, "ecuador", {});
    app.start();
    ASSERT_TRUE(app.driver->untilScreen("Menu", 10));
    EXPECT_EQ(badge(), "0");
    ASSERT_TRUE(app.driver->tap("btn_tireselector"));
    ASSERT_TRUE(app.driver->untilScreen("TireSelector", 10));
    app.frames(2);
    ASSERT_TRUE(app.driver->tap("fil_medida"));
    app.frames(2);
    chooseSize("205", "55", "16");
    ASSERT_TRUE(app.driver->tap("btn_buscar"));
    app.frames(8);
    ASSERT_TRUE(app.driver->tap("btn_agregarcarrito")); // the first card: Trayecto VX
    app.frames(1);
    EXPECT_EQ(app.driver->popups(), TextList{"Item agregado en el carrito cotizador."});
    EXPECT_EQ(badge(), "1");
    // The confirmation covers the screen, so it is closed before going back.
    ASSERT_TRUE(app.driver->tap("btn_cerrar"));
    ASSERT_TRUE(app.driver->tap("btn_regresar"));
    ASSERT_TRUE(app.driver->untilScreen("Menu", 10));
    ASSERT_TRUE(app.driver->tap("btn_cotizador"));
    ASSERT_TRUE(app.driver->untilScreen("Cotizador", 10));
    app.frames(2);

    EXPECT_EQ(rows("llantascotizador"), (std::vector<std::pair<std::string, float>>{{kTrayecto, -43}}));
    EXPECT_EQ(app.driver->text("txt_iva"), "IVA 12%");
    EXPECT_FALSE(app.engine->find("txt_vunitario")->get<InputField>()->interactable); // Ecuador
    // With a single tyre row and no service yet, the bare field names are clear. Once a service
    // row is there, both kinds have a "txt_cantidad", which is why typeInto with a holder is used
    // below.
    ASSERT_TRUE(app.driver->type("txt_cantidad", "4"));
    ASSERT_TRUE(app.driver->type("txt_descuento", "10"));
    ASSERT_TRUE(app.driver->tap("btn_adicional_3"));
    app.frames(1);
    typeInto("3", "txt_cantidad", "2", "adicionales");
    typeInto("3", "txt_vunitario", "25", "adicionales");
    app.frames(2);
    // 4 x 118.40 = 473.60, less 10% is 426.24. The service adds 2 x 25 = 50.00, making 476.24; 12%
    // of that is 57.1488 and the total 533.3888, each rounded when shown.
    EXPECT_EQ(field(kTrayecto, "txt_vtotal"), "$426.24");
    EXPECT_EQ(field("3", "txt_vtotal", "adicionales"), "$50.00");
    EXPECT_EQ(app.driver->text("txt_vsubtotal"), "$476.24");
    EXPECT_EQ(app.driver->text("txt_viva"), "$57.15");
    EXPECT_EQ(app.driver->text("txt_preciototal"), "$533.39");

    // With the tyre row gone the service row alone makes the totals; with no row they read "$0".
    removeRow(*holder("llantascotizador").child(0));
    app.frames(2);
    // 50.00 plus 12% is 56.00, so nothing of the removed tyre or its discount is left in the
    // totals.
    EXPECT_EQ(app.driver->text("txt_vsubtotal"), "$50.00");
    EXPECT_EQ(app.driver->text("txt_preciototal"), "$56.00");
    ASSERT_TRUE(app.driver->tap("btn_adicional_3"));
    app.frames(2);
    EXPECT_EQ(app.driver->text("txt_vsubtotal"), "$0");
    EXPECT_EQ(app.driver->text("txt_viva"), "$0");
    EXPECT_EQ(app.driver->text("txt_preciototal"), "$0");
}
} // namespace
