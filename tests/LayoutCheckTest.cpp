// Every screen a seller reaches, walked as a seller walks it: at each stop no control a finger
// needs lies off the canvas or under another, and no text stands out of its box.
#include "support/LayoutCheck.h"
#include "platform/core/Serializer.h"
#include "support/ContentServer.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {
using Texts = std::vector<std::string>;

// A finding that a layout still has to mend, and why it is there.
struct Known {
    // Must equal the finding's whole text, since walk() looks for an exact match.
    const char* finding;
    const char* reason;
};

// One stop of a walk: the driver commands that lead there, then the check.
struct Stop {
    const char* what;
    Texts commands;
    std::vector<Known> known = {};
};

std::string listed(const Texts& texts) {
    std::string out;
    for (const auto& t : texts)
        out += "\n  " + t;
    return out;
}

// The stops share one running app, so each starts from the state the one before it left;
// inserting, dropping or reordering a stop changes what the later ones see. A command that fails
// ends the walk at once, because the stops after it would be checked on the wrong screen.
void walk(TestApp& app, const std::vector<Stop>& stops) {
    for (const Stop& stop : stops) {
        SCOPED_TRACE(stop.what);
        for (const auto& command : stop.commands) {
            const auto result = app.driver->execute(command);
            ASSERT_TRUE(result.ok) << command << ": " << listed(result.lines);
        }
        Texts findings = layoutFindings(*app.engine);
        // Each known entry takes one match out of the list, so a finding that turns up twice needs
        // two entries. An entry that no longer matches fails too, which keeps the list from hiding
        // a later return of the same finding.
        for (const Known& known : stop.known) {
            const auto found = std::find(findings.begin(), findings.end(), known.finding);
            if (found == findings.end())
                ADD_FAILURE() << "mended, take it off the known list: " << known.finding;
            else
                findings.erase(found);
        }
        EXPECT_TRUE(findings.empty()) << stop.what << ":" << listed(findings);
    }
}

// A device that finished a first sync with the sample catalogue for a seller in Peru, with three
// sizes in the cart, on the menu.
void onTheMenu(TestApp& app) {
    // Device and cart files must be in place before start(), so that the app comes up on the menu
    // with a filled cart. All three entries are of size 205/55R16, the size the tyre selector and
    // technical sheet tests search for.
    ASSERT_TRUE(app.sampleSellerDevice("peru;Ana Quispe;1;ana@example.org"));
    ASSERT_TRUE(Serializer::write(app.file("/listaCompras.gd"), Texts{"11_205_55_16_89V__205/55R16_118.40",
                                                                      "41_205_55_16_89H__205/55R16_104.42",
                                                                      "30_205_55_16_89H__205/55R16_104.42"}));
    app.start();
    ASSERT_TRUE(app.driver->untilScreen("Menu", 10));
    app.frames(2);
}

} // namespace

TEST(LayoutCheck, StartScreenLoginAndDownload) {
    const auto ca = ContentServer::trustTestCa();
    ContentServer server(RODAVIA_SERVER_ROOT);
    ASSERT_TRUE(server.running());
    TestApp app;
    // The server has to be running before its address can be read, and the variable has to be set
    // before start(), so that the app talks to the local server. The server is declared before the
    // app and so outlives it.
    setenv("RODAVIA_SERVER", server.url().c_str(), 1);
    app.start();
    // The second stop logs in with no country on purpose; the third closes the warning before it
    // fills in the form, and the fourth taps the same login button again with a country set.
    walk(app, {
                  {"the start screen with the country list", {"until-option DropDown_paises Perú"}},
                  {"the warning of a login without a country", {"tap btn_logear", "frames 2"}},
                  {"the login form filled in",
                   {"tap btn_cerrar", "choose DropDown_paises Perú",
                    "type InputField_email ana.quispe@example.org", "type InputField_password Quispe.2024"}},
                  {"the download", {"tap btn_logear", "until-text btn_logear Bienvenido", "frames 3"}},
                  {"the menu after the download", {"until-screen Menu 120", "frames 5"}},
              });
}

TEST(LayoutCheck, MenuSideMenuPopupsAndQuotationPopup) {
    TestApp app;
    onTheMenu(app);
    // Opened layers are closed in reverse order: the fifth stop shuts the update prompt, then its
    // panel, before it opens the quotation pop-up. The last stop taps the pop-up's button again
    // first, so that the back key meets the bare menu and raises the exit question.
    walk(app,
         {
             {"the menu", {}},
             {"the side menu", {"tap btn_menu", "frames 2"}},
             {"the update panel", {"tap menu_actualizar", "frames 2"}},
             {"the update prompt", {"tap btn_actualizar", "frames 2"}},
             {"the quotation pop-up",
              {"tap btn_cerrar", "tap btn_cerrar_actualizar", "tap btn_popup_cotizador", "frames 2"}},
             {"the quotation pop-up scrolled to its end", {"scroll Scroll_cotizador_popup 2000", "frames 2"}},
             {"the exit question", {"tap btn_popup_cotizador", "frames 2", "key back", "frames 2"}},
         });
}

TEST(LayoutCheck, TyreSelectorResultsAndDetailPanel) {
    TestApp app;
    onTheMenu(app);
    // Some buttons act as switches: btn_posterior brings up the rear size for one stop and is
    // tapped again before the search, so that the search goes by one size; fil_vehiculo is
    // likewise tapped a second time before a card is opened.
    walk(app, {
                  {"the tyre selector", {"tap btn_tireselector", "until-screen TireSelector", "frames 5"}},
                  {"the filters closed and open again",
                   {"tap btn_cerrarfiltros", "tap btn_mostrarfiltros", "frames 2"}},
                  {"the search by size",
                   {"tap fil_medida", "frames 2", "choose DropDown_ancho_tire 205",
                    "choose DropDown_serie_tire 55", "choose DropDown_rin_tire 16"}},
                  {"the search with a rear size", {"tap btn_posterior", "frames 2"}},
                  {"the result cards", {"tap btn_posterior", "tap btn_buscar", "frames 120"}},
                  {"the result cards scrolled to their end", {"scroll btn_llanta 3000", "frames 2"}},
                  {"the compatible sizes", {"tap btn_medidacompatible", "frames 60"}},
                  {"the search by vehicle", {"tap fil_vehiculo", "frames 2"}},
                  {"the detail panel", {"tap fil_vehiculo", "frames 2", "tap btn_llanta", "frames 30"}},
                  {"the detail panel scrolled to its end", {"scroll scroll_detalle 3000", "frames 2"}},
                  {"the detail panel's turntable", {"tap toggle_llanta", "frames 30"}},
              });
}

TEST(LayoutCheck, TechnicalSheetCardsAndDetailPanel) {
    TestApp app;
    onTheMenu(app);
    // The card's name holds a space, so the commands put it in quotes to keep it one argument.
    walk(app, {
                  {"the technical sheet", {"tap btn_fichatecnica", "until-screen FichaTecnica", "frames 5"}},
                  {"the filters by size", {"tap btn_mostrarfiltros", "tap fil_medida", "frames 2"}},
                  {"the result cards",
                   {"choose DropDown_ancho 205", "choose DropDown_serie 55", "choose DropDown_rin 16",
                    "tap btn_buscar", "frames 10"}},
                  {"the result cards scrolled to their end", {"scroll \"Trayecto VX\" 3000", "frames 2"}},
                  {"the detail panel of a card", {"tap \"Trayecto VX\"", "frames 30"}},
              });
}

TEST(LayoutCheck, QuotationWithTyreRowsAndServices) {
    TestApp app;
    onTheMenu(app);
    // The tyre rows depend on the cart that onTheMenu() wrote before the start; with an empty cart
    // the first stop would have no rows to check.
    walk(app, {
                  {"the quotation with its tyre rows",
                   {"tap btn_cotizador", "until-screen Cotizador", "frames 5"}},
                  {"the quotation with services", {"tap btn_adicional_0", "tap btn_adicional_4", "frames 2"}},
                  {"the quotation scrolled to the buyer", {"scroll Scroll_cotizador 3000", "frames 2"}},
              });
}

TEST(LayoutCheck, WarrantyAndToolbox) {
    TestApp app;
    onTheMenu(app);
    // Two sizes are typed for the toolbox, 205/55/16 in the fields ending in _o and 215/50/17 in
    // those ending in _r; the first number goes into diametro and the second into ancho.
    walk(app, {
                  {"the warranty", {"tap btn_toolbox", "until-screen ToolBox", "frames 5"}},
                  {"the warranty's result",
                   {"type InputField_article_name 104107", "type InputField_profundidad_actual 5",
                    "tap btn_calcular_garantia", "frames 10"}},
                  {"the date picker", {"tap btn_cerrar", "tap btn_dot", "frames 2"}},
                  {"the toolbox", {"drag-at 20 20 0 0 1", "frames 2", "tap btn_toolbox", "frames 5"}},
                  {"the toolbox's result",
                   {"type diametro_o 205", "type ancho_o 55", "type rin_o 16", "type diametro_r 215",
                    "type ancho_r 50", "type rin_r 17", "choose DropDown_vehiculo_toolbox AUTOMOVIL",
                    "choose DropDown_frenos_toolbox ABS", "tap btn_calcular_toolbox", "frames 10"}},
                  {"both panels closed", {"tap btn_volver", "tap btn_cerrar_toolbox", "frames 2"}},
              });
}

// The Mexico variants: four brand buttons on the technical sheet, three in the warranty.
TEST(LayoutCheck, MexicoBrandButtons) {
    TestApp app;
    // onTheMenu() isn't used here because it prepares a seller in Peru; the country comes first in
    // the seller line. No cart is written, as neither stop opens the quotation.
    ASSERT_TRUE(app.sampleSellerDevice("mexico;Jorge Ramirez;1;jorge@example.com"));
    app.start();
    ASSERT_TRUE(app.driver->untilScreen("Menu", 10));
    app.frames(2);
    walk(app, {
                  {"the technical sheet's filters",
                   {"tap btn_fichatecnica", "until-screen FichaTecnica", "frames 5", "tap btn_mostrarfiltros",
                    "frames 2"}},
                  {"the warranty by measure",
                   {"tap btn_regresar", "until-screen Menu", "tap btn_toolbox", "until-screen ToolBox",
                    "tap fil_medida", "frames 2"}},
              });
}

TEST(LayoutCheck, ProductGuidesAndAugmentedReality) {
    TestApp app;
    onTheMenu(app);
    // The order is strict: the camera opens from the augmented-reality section, and a model must
    // be touched before its icons, btn_caracteristicas among them, can be tapped. The section
    // itself is reached by going back to the menu from the guides.
    walk(app,
         {
             {"the product guides", {"tap btn_guiasdeproductos", "until-screen GuiasProductos", "frames 10"}},
             {"a chosen guide", {"tap btn_guia1", "frames 5"}},
             {"the augmented-reality section",
              {"tap btn_regresar", "until-screen Menu", "frames 2", "tap btn_realidadaumentada",
               "until-screen RA", "frames 5"}},
             {"the tracked tyre models", {"tap btn_camara", "until-screen 3-ImageTargets", "frames 5"}},
             {"a touched model's icons", {"tap llanta_27", "frames 3"}},
             {"the detail panel of a tracked model", {"tap btn_caracteristicas", "frames 30"}},
         });
}
