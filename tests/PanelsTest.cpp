// Every panel a seller opens closes by a control of its own, and every chosen state shows on the
// control that chose it: the filter panels, the warranty and toolbox panels, the turntable
// toggle, the augmented-reality targets and the detail panel opened there.
#include "platform/controls/Image.h"
#include "product/Detalle.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

#include <string>

namespace {
// A device that finished a first sync with the sample catalogue for a seller in Peru, on the menu.
class Panels : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(app.sampleSellerDevice("peru;Ana Quispe;1;ana@example.org"));
        app.start();
        ASSERT_TRUE(app.driver->untilScreen("Menu", 10));
    }

    void run(const std::string& command) {
        const auto result = app.driver->execute(command);
        ASSERT_TRUE(result.ok) << command << ": " << app.driver->lastError();
    }
    bool shown(const char* name) const { return app.engine->find(name) != nullptr; }
    // Whether the button's chosen mark (its underline or its "on" picture) shows.
    bool marked(const char* button, const char* mark = "selec_marca") const {
        const SceneObject* object = app.engine->find(button);
        const SceneObject* found = object ? object->findChild(mark) : nullptr;
        return found != nullptr && found->activeSelf();
    }

    TestApp app;
};

TEST_F(Panels, FilterPanelsCloseWithoutASearchAndOpenAgain) {
    struct Case {
        const char* section;
        const char* screen;
    };
    for (const Case c :
         {Case{"btn_tireselector", "TireSelector"}, Case{"btn_fichatecnica", "FichaTecnica"}}) {
        SCOPED_TRACE(c.screen);
        run(std::string("tap ") + c.section);
        run(std::string("until-screen ") + c.screen);
        run("frames 12");
        const size_t cards = app.engine->findWithTag("llantas")->childCount();
        run("tap btn_mostrarfiltros");
        ASSERT_TRUE(shown("Filtros"));
        run("tap btn_cerrarfiltros");
        run("frames 12");
        EXPECT_FALSE(shown("Filtros"));
        EXPECT_EQ(app.engine->findWithTag("llantas")->childCount(), cards); // no search ran
        run("tap btn_mostrarfiltros");
        EXPECT_TRUE(shown("Filtros"));
        run("tap btn_regresar");
        run("until-screen Menu");
    }
}

TEST_F(Panels, WarrantyAndToolboxCloseByTheirOwnControlsAndTheSwitchMarksThePanelShown) {
    run("tap btn_toolbox");
    run("until-screen ToolBox");
    run("frames 2");
    EXPECT_TRUE(marked("btn_garantia"));
    EXPECT_FALSE(marked("btn_toolbox"));

    run("tap btn_cerrar_garantia");
    run("frames 1");
    EXPECT_FALSE(shown("Garantia"));
    EXPECT_FALSE(marked("btn_garantia"));
    EXPECT_FALSE(marked("btn_toolbox"));

    run("tap btn_toolbox");
    run("frames 1");
    EXPECT_TRUE(shown("ToolBox"));
    EXPECT_TRUE(marked("btn_toolbox"));
    EXPECT_FALSE(marked("btn_garantia"));
    EXPECT_EQ(app.engine->find("btn_toolbox")->get<Image>()->color,
              app.engine->find("btn_garantia")->get<Image>()->color);

    run("tap btn_cerrar_toolbox");
    run("frames 1");
    EXPECT_FALSE(shown("ToolBox"));
    EXPECT_FALSE(shown("resultado"));
    EXPECT_FALSE(marked("btn_toolbox"));
    run("tap btn_garantia");
    run("frames 1");
    EXPECT_TRUE(shown("Garantia"));
    EXPECT_TRUE(marked("btn_garantia"));
}

TEST_F(Panels, TurntableToggleShowsItsStateByItsKnobAndKeepsItsTint) {
    run("tap btn_fichatecnica");
    run("until-screen FichaTecnica");
    run("frames 12");
    run("tap \"Trayecto VX\"");
    run("frames 5");
    const Image& tint = *app.engine->find("toggle_llanta")->get<Image>();
    EXPECT_FALSE(marked("toggle_llanta", "img_activo"));
    EXPECT_EQ(tint.color.a, 178); // white at alpha 0.7
    run("tap toggle_llanta");
    run("frames 2");
    EXPECT_TRUE(marked("toggle_llanta", "img_activo"));
    EXPECT_EQ(tint.color.a, 255);
    run("tap toggle_llanta");
    run("frames 2");
    EXPECT_FALSE(marked("toggle_llanta", "img_activo"));
    EXPECT_EQ(tint.color.a, 178);
}

TEST_F(Panels, AugmentedRealityOffersTheDetailOnceATyreIsTouchedAndMarksTheTargetInView) {
    run("tap btn_realidadaumentada");
    run("until-screen RA");
    run("tap btn_camara");
    run("until-screen 3-ImageTargets");
    run("frames 2");
    // Nothing touched yet: no product for a detail panel, so no button offers one.
    EXPECT_FALSE(shown("btn_caracteristicas"));
    EXPECT_FALSE(shown("caracteristicas_27"));
    EXPECT_FALSE(app.driver->execute("tap btn_caracteristicas").ok);
    EXPECT_TRUE(marked("btn_objetivo_27"));
    EXPECT_FALSE(marked("btn_objetivo_16"));
    run("tap btn_objetivo_16");
    run("frames 1");
    EXPECT_TRUE(marked("btn_objetivo_16"));
    EXPECT_FALSE(marked("btn_objetivo_27"));

    run("tap llanta_16");
    run("frames 3");
    ASSERT_TRUE(shown("btn_caracteristicas"));
    EXPECT_TRUE(shown("caracteristicas_16"));
    run("tap btn_caracteristicas");
    run("frames 5");
    ASSERT_TRUE(Detalle::_instance);
    EXPECT_EQ(Detalle::_instance->product_nombre, "Cumbre HT");
    // The panel's close control is in a finger's reach and closes it.
    run("tap btn_cerrar");
    run("frames 2");
    EXPECT_EQ(app.engine->findWithTag("detalle")->childCount(), 0);
    EXPECT_TRUE(shown("btn_caracteristicas"));
}
} // namespace
