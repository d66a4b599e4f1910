/*
 * Drives the quotation pop-up that lies over the tyre selector and checks that the two, though
 * built from drop-downs of the same names, keep separate choices. The fixture starts the app and
 * walks to the search by size; its helpers open the pop-up, add one tyre and read the rows back.
 * Controls inside the pop-up are reached with the "CotizadorPopup>>" prefix, while a bare
 * drop-down name stands for the selector's and is used with the pop-up closed. Both tests follow
 * the tyre into SaveLoad::listaCompras, the saved cart that a reopened pop-up is filled from.
 */
#include "catalogue/SaveLoad.h"
#include "platform/controls/InputField.h"
#include "platform/controls/Label.h"
#include "platform/engine/Engine.h"
#include "quotation/BoolAdicional.h"
#include "quotation/FiltrosCotizador.h"
#include "selector/FiltrosTireSelector.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
using TextList = std::vector<std::string>;
// Has to equal the option's whole text, price included, because the option is waited for and
// chosen by it.
constexpr const char* kProduct = "Trayecto VX 205/55R16 89V PVP:$118.40";

// A Peruvian seller on the tyre selector, whose header holds the quotation pop-up over the
// selector's own size drop-downs of the same classes.
class QuotationPopup : public ::testing::Test {
protected:
    // A fatal failure here makes gtest skip the test body, so a test can count on the selector
    // standing at its search by size.
    void SetUp() override {
        ASSERT_TRUE(app.sampleSellerDevice());
        app.start();
        ASSERT_TRUE(app.driver->untilScreen("Menu", 10));
        app.frames(2);
        ASSERT_TRUE(app.driver->tap("btn_tireselector"));
        ASSERT_TRUE(app.driver->untilScreen("TireSelector", 10));
        app.frames(2);
        ASSERT_TRUE(app.driver->tap("fil_medida")); // the search by size
        app.frames(2);
    }
    // Dereferenced unchecked, so this and the helpers built on it need the pop-up open.
    SceneObject& popup() { return *app.engine->find("CotizadorPopup"); }
    FiltrosCotizador& quotation() { return *popup().getInChildren<FiltrosCotizador>(); }
    FiltrosTireSelector& selector() { return *app.engine->findComponent<FiltrosTireSelector>(); }
    // The names of the living rows under a holder of the pop-up.
    TextList rows(const char* holder) {
        TextList names;
        // A removed row can still be among the children, hence the test for life.
        for (const auto& row : popup().findDescendant(holder)->children())
            if (row->alive()) names.push_back(row->name);
        return names;
    }
    std::string quantity(const std::string& row) {
        return popup().findDescendant(row)->findDescendant("txt_cantidad")->get<InputField>()->text();
    }
    void togglePopup() {
        // The same button opens and closes the pop-up.
        ASSERT_TRUE(app.driver->tap("btn_popup_cotizador"));
        app.frames(2); // shown, then reset one frame later
    }
    // Chooses the sample's 205/55R16 in the pop-up and adds its first product.
    void addSize() {
        ASSERT_TRUE(app.driver->choose("CotizadorPopup>>DropDown_ancho_tire", "205"));
        ASSERT_TRUE(app.driver->choose("CotizadorPopup>>DropDown_serie_tire", "55"));
        ASSERT_TRUE(app.driver->choose("CotizadorPopup>>DropDown_rin_tire", "16"));
        ASSERT_TRUE(app.driver->untilOption("CotizadorPopup>>DropDown_producto_tire", kProduct, 5));
        ASSERT_TRUE(app.driver->choose("CotizadorPopup>>DropDown_producto_tire", kProduct));
        ASSERT_TRUE(app.driver->tap("CotizadorPopup>>btn_agregar"));
        app.frames(4);
    }

    TestApp app;
};
} // namespace

TEST_F(QuotationPopup, AddsSizesAndServicesWithItsOwnControllerAndLeavesTheSelectorAlone) {
    ASSERT_TRUE(app.driver->choose("DropDown_ancho_tire", "195"));
    const TextList selectorSeries = app.driver->options("DropDown_serie_tire");
    ASSERT_EQ(selector().w, "195");
    // Copies of the three choices as they stand before the pop-up opens; adding 205/55R16 there
    // must leave them as they are, with the width still "195".
    const TextList handedOver{selector().w, selector().s, selector().r};

    togglePopup();
    EXPECT_EQ(FiltrosCotizador::_instance.get(), &quotation());
    EXPECT_EQ(quotation().altocontenido, 895);
    addSize();
    ASSERT_EQ(SaveLoad::listaCompras.size(), 1u);
    const std::string key = SaveLoad::listaCompras[0];
    EXPECT_EQ(rows("Llantas"), TextList{key});
    EXPECT_EQ(app.driver->text("txt_carrito"), "1");
    EXPECT_EQ((TextList{selector().w, selector().s, selector().r}), handedOver)
        << "the pop-up's drop-downs hand nothing to the tyre selector";

    ASSERT_TRUE(app.driver->tap("CotizadorPopup>>btn_adicional_3"));
    app.frames(3);
    EXPECT_EQ(rows("Adicionales"), TextList{"3"});
    // Peru adds 18%: 118.40 x 0.18 = 21.312, shown as $21.31, and the sum 139.712 is shown as
    // $139.71. The service row has no price typed yet, so the subtotal is the tyre's alone.
    EXPECT_EQ(app.driver->text("CotizadorPopup>>txt_vsubtotal"), "$118.40");
    EXPECT_EQ(app.driver->text("CotizadorPopup>>txt_viva"), "$21.31");
    EXPECT_EQ(app.driver->text("CotizadorPopup>>txt_preciototal"), "$139.71");

    // Closed, the selector's own chain is the one that answers again.
    togglePopup();
    EXPECT_EQ(app.driver->options("DropDown_serie_tire"), selectorSeries);
    ASSERT_TRUE(app.driver->choose("DropDown_ancho_tire", "31"));
    // A new width still reaches the selector's controller and refills its series list, so closing
    // the pop-up has not cut that link.
    EXPECT_EQ(selector().w, "31");
    EXPECT_EQ(app.driver->options("DropDown_serie_tire"), (TextList{"*SERIE", "10.5"}));

    // Opened again, the pop-up starts over from the saved cart: one row, quantity 1, no service.
    togglePopup();
    EXPECT_EQ(rows("Llantas"), TextList{key});
    EXPECT_EQ(quantity(key), "1");
    EXPECT_TRUE(rows("Adicionales").empty());
    for (const auto& toggle : quotation().listabtnadicionales)
        EXPECT_FALSE(toggle->obj().get<BoolAdicional>()->on);
}

TEST_F(QuotationPopup, TheClearButtonEmptiesTheCartAndReopensTheScreen) {
    togglePopup();
    addSize();
    ASSERT_EQ(SaveLoad::listaCompras.size(), 1u);
    // The clear button lies further down the pop-up, so the list is scrolled before the tap.
    ASSERT_TRUE(app.driver->scroll("Scroll_cotizador_popup", 400));
    ASSERT_TRUE(app.driver->tap("CotizadorPopup>>btn_borrar"));
    app.frames(2);
    EXPECT_TRUE(SaveLoad::listaCompras.empty());
    EXPECT_EQ(app.engine->activeScreen(), "TireSelector");
    EXPECT_FALSE(app.engine->find("CotizadorPopup")) << "the screen opened again, its pop-up closed";
    EXPECT_EQ(app.driver->text("txt_carrito"), "0");
}
