#include "catalogue/CatalogueDatasets.h"
#include "catalogue/Globals.h"
#include "catalogue/LoadJSONS.h"
#include "platform/controls/Image.h"
#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Serializer.h"
#include "platform/device/ImageTracker.h"
#include "platform/engine/Engine.h"
#include "platform/pictures/ImageDecoder.h"
#include "platform/renderer/Renderer.h"
#include "product/Cambio_color.h"
#include "product/CaracteristicasRA.h"
#include "product/Detalle.h"
#include "product/Llanta_ar.h"
#include "product/Variables.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

namespace {
using Texts = std::vector<std::string>;

// A device that finished a first sync with the sample catalogue for a seller in Peru, on the
// camera screen of the augmented-reality section.
class AugmentedReality : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(app.sampleSellerDevice("peru;Ana Quispe;1;ana@example.org"));
        app.start();
        ASSERT_TRUE(app.driver->untilScreen("Menu", 10));
        ASSERT_TRUE(app.driver->tap("btn_realidadaumentada"));
        ASSERT_TRUE(app.driver->untilScreen("RA", 10));
        ASSERT_TRUE(app.driver->tap("btn_camara"));
        ASSERT_TRUE(app.driver->untilScreen("3-ImageTargets", 10));
        app.frames(2);
        ASSERT_TRUE(Llanta_ar::_instance);
    }

    Llanta_ar& holder() { return *Llanta_ar::_instance; }

    // What each icon slot shows: the picture's name, "" for a nameless one, "-" when hidden.
    Texts slots() {
        Texts shown;
        for (size_t k = 0; k < holder().iconos.size(); ++k) {
            const Sprite texture = holder().materiales[k].mainTexture();
            shown.push_back(!holder().iconos[k]->activeSelf() ? "-" : texture ? texture->name : "(empty)");
        }
        return shown;
    }

    void touch(const char* model) {
        ASSERT_TRUE(app.driver->tap(model)) << app.driver->lastError();
        app.frames(3);
    }
    // A touched model moves off the canvas; the button shown with its icons brings it back.
    void backToTheModel() {
        if (!app.engine->find("btn_volver_modelo")) return;
        ASSERT_TRUE(app.driver->tap("btn_volver_modelo")) << app.driver->lastError();
        app.frames(1);
    }

    // Writes a small icon picture into the storage folder.
    void storeIcon(const std::string& name) {
        Texture icon{"i", 2, 2, Pixels(16, 120)};
        ASSERT_TRUE(Files::writeBytes(app.file("/" + name), ImageDecoder::encodePng(icon)));
    }

    // The rows a detail panel section holds.
    static size_t rows(Detalle& panel, const char* tag) {
        size_t count = 0;
        for (const auto& child : panel.tagged(tag)->children())
            if (child->alive() && child->name != "titulo" && child->name.rfind("txt_", 0) != 0) ++count;
        return count;
    }

    TestApp app;
};
} // namespace

TEST_F(AugmentedReality, ProductTouchLoadsTheProductAndShowsItsIcons) {
    Log::Capture log;
    touch("llanta_27");
    EXPECT_EQ(holder().product_id, "27");
    EXPECT_EQ(holder().product_marca, "1");
    EXPECT_EQ(holder().product_nombre, "Carga VN");
    EXPECT_EQ(holder().product_frase, "Resistencia para el trabajo diario");
    EXPECT_EQ(holder().product_foto, "carga_vn");
    EXPECT_EQ(holder().product_mesure, "");
    EXPECT_EQ(app.driver->text("Resultado"), "id: 27, frase: Resistencia para el trabajo diario");
    EXPECT_EQ(Variables::_instance->carpetamarca, "veltrano");
    EXPECT_TRUE(log.contains("iconos: 3"));
    // Three icons: slots 0 to 2 from the package's veltrano folder, the others hidden.
    EXPECT_EQ(slots(), (Texts{"icono_carga", "icono_durabilidad", "icono_ahorro", "-", "-", "-"}));
    EXPECT_EQ(holder().materiales[0].mainTexture()->width, 190);
    EXPECT_TRUE(app.engine->find("btn_caracteristicas") != nullptr);
    // The icons content sits under the model's icon holder and the model moves aside.
    EXPECT_EQ(app.engine->find("ICONOS_llanta_27")->childCount(), 1);
    EXPECT_FLOAT_EQ(app.engine->find("llanta_27")->position.x, 1000);

    // A product with an icon without a name shows the brand's placeholder in that slot.
    ASSERT_TRUE(app.driver->tap("btn_objetivo_16"));
    touch("llanta_16");
    EXPECT_EQ(slots(),
              (Texts{"icono_confort", "icono_durabilidad", "icono_carga", "icono_silencio", "", "-"}));
    EXPECT_NE(holder().materiales[4].mainTexture(), nullptr);
}

TEST_F(AugmentedReality, IconSlotsByBrandAndCount) {
    // Brand 2 reads its icons from the halvorn folder (here in the storage folder, one missing),
    // material 0 keeps the first brand's characteristics texture when there is no icon, and
    // icons past the last slot are left out.
    for (const char* icon : {"icono_confort", "icono_silencio", "icono_durabilidad"})
        storeIcon(std::string("halvorn190x216/") + icon + ".png");
    struct Case {
        const char* target;
        const char* model;
        const char* icons; // replaces the product's icons when set
        const char* folder;
        Texts shown;
        const char* material0;
        const char* logged;
    };
    const std::string eight = R"({"27":[)" + [] {
        std::string list;
        for (const char* icon : {"icono_ahorro", "icono_barro", "icono_carga", "icono_confort",
                                 "icono_deportivo", "icono_durabilidad", "icono_lluvia", "icono_runflat"})
            list += std::string(list.empty() ? "" : ",") + R"({"icon_picture":")" + icon + R"(.svg"})";
        return list;
    }() + "]}";
    const Case cases[] = {
        {"btn_objetivo_30",
         "llanta_30",
         nullptr,
         "halvorn",
         {"icono_confort", "icono_silencio", "-", "icono_durabilidad", "-", "-"},
         "icono_confort",
         "iconos: 4"},
        {"btn_objetivo_30",
         "llanta_30",
         R"({"30":[]})",
         "halvorn",
         {"-", "-", "-", "-", "-", "-"},
         "images/ico_veltrano",
         "iconos: 0"},
        {"btn_objetivo_27",
         "llanta_27",
         eight.c_str(),
         "veltrano",
         {"icono_ahorro", "icono_barro", "icono_carga", "icono_confort", "icono_deportivo",
          "icono_durabilidad"},
         "icono_ahorro",
         "iconos: 8"},
    };
    for (const Case& c : cases) {
        if (c.icons) LoadJSONS::_instance->itemDataIcons = JsonDocument::parse(c.icons);
        Log::Capture log;
        backToTheModel();
        ASSERT_TRUE(app.driver->tap(c.target));
        touch(c.model);
        EXPECT_EQ(Variables::_instance->carpetamarca, c.folder) << c.model;
        EXPECT_EQ(slots(), c.shown) << c.model;
        ASSERT_NE(holder().materiales[0].mainTexture(), nullptr) << c.model;
        EXPECT_EQ(holder().materiales[0].mainTexture()->name, c.material0) << c.model;
        EXPECT_TRUE(log.contains(c.logged)) << c.model;
    }
}

TEST_F(AugmentedReality, EmptyOrUnknownIdLoadsNothing) {
    touch("llanta_27");
    Variables& loader = *Variables::_instance;
    loader.startRoutine(loader.datos("", "llanta_27"));
    app.frames(2);
    EXPECT_EQ(app.driver->text("Resultado"), "product_id es vacio");
    EXPECT_EQ(slots(), (Texts{"-", "-", "-", "-", "-", "-"}));
    loader.startRoutine(loader.datos("999", "llanta_27"));
    app.frames(3);
    EXPECT_EQ(holder().product_id, "27"); // the product loaded last stays
    EXPECT_EQ(holder().product_nombre, "Carga VN");
}

TEST_F(AugmentedReality, CharacteristicsOpenThePanelOnceAndTheBackKeyClosesItThenLeaves) {
    touch("llanta_27");
    CaracteristicasRA& fromButton = *app.engine->find("Llanta_ar")->get<CaracteristicasRA>();
    // The press hides the screen's elements, the characteristics button among them, so no finger
    // presses twice; a second start before the panel counts as open still opens one panel.
    ASSERT_TRUE(app.driver->tap("caracteristicas_27"));
    EXPECT_FALSE(app.driver->tap("btn_caracteristicas"));
    fromButton.verCaracteristicas();
    app.frames(2);
    SceneObject* panels = app.engine->findWithTag("detalle");
    ASSERT_EQ(panels->childCount(), 1);
    ASSERT_TRUE(Detalle::_instance);
    Detalle& panel = *Detalle::_instance;
    EXPECT_EQ(panel.product_nombre, "Carga VN");
    EXPECT_EQ(panel.product_marca, "1");
    EXPECT_EQ(panel.product_foto, "carga_vn");
    EXPECT_EQ(panel.product_mesure, "");
    EXPECT_TRUE(holder().detalleactivo);
    EXPECT_TRUE(Globals::activedetail);
    EXPECT_EQ(app.engine->find("ElementosRA"), nullptr); // the screen's elements are hidden
    // Every section is built once.
    const auto& store = *LoadJSONS::_instance;
    EXPECT_EQ(rows(panel, "iconos"), 3u);
    EXPECT_EQ(rows(panel, "caracteristicas"), store.itemDataCharacteristics.root()["27"].count());
    EXPECT_EQ(rows(panel, "beneficios"), store.itemDataBenefits.root()["27"].count());

    // While it is open, the characteristics target is out of a finger's reach and its handler
    // does nothing.
    EXPECT_FALSE(app.driver->tap("caracteristicas_27"));
    fromButton.verCaracteristicas();
    app.frames(2);
    EXPECT_EQ(panels->childCount(), 1);

    // The back key first closes the panel, then returns to the section.
    app.driver->key("back");
    app.frames(2);
    EXPECT_EQ(panels->childCount(), 0);
    EXPECT_FALSE(holder().detalleactivo);
    EXPECT_NE(app.engine->find("ElementosRA"), nullptr);
    EXPECT_EQ(app.engine->activeScreen(), "3-ImageTargets");
    app.driver->key("back");
    EXPECT_TRUE(app.driver->untilScreen("RA", 10));
}

TEST_F(AugmentedReality, HolderCloseEmptiesTheHoldersAndShowsTheElements) {
    touch("llanta_27");
    ASSERT_TRUE(app.driver->tap("btn_caracteristicas"));
    app.frames(2);
    ASSERT_TRUE(holder().detalleactivo);
    // The named object is looked up among the shown objects, as every lookup by name.
    SceneObject& named = app.engine->root().addChild("Vista3D");
    named.addChild("modelo");
    Log::Capture log;
    holder().desactivardetalle("Vista3D");
    app.frames(1);
    EXPECT_TRUE(log.contains("desactivardetalle!"));
    EXPECT_EQ(app.engine->findWithTag("detalle")->childCount(), 0);
    EXPECT_EQ(named.childCount(), 0);
    EXPECT_FALSE(holder().detalleactivo);
    EXPECT_FALSE(Globals::activedetail);
    EXPECT_NE(app.engine->find("ElementosRA"), nullptr);
}

TEST_F(AugmentedReality, TheSellerGetsBackFromTheIconsToTheModel) {
    SceneObject& model = *app.engine->find("llanta_27");
    const Vec3 place = model.position;
    SceneObject& icons = *app.engine->find("ICONOS_llanta_27");
    SceneObject& elements = *app.engine->find("ElementosRA");
    EXPECT_EQ(app.engine->find("btn_volver_modelo"), nullptr); // shown once a product is touched

    // A second touch before the model has moved aside still leaves one icon content.
    ASSERT_TRUE(app.driver->tap("llanta_27"));
    touch("llanta_27");
    EXPECT_EQ(icons.childCount(), 1);
    EXPECT_FLOAT_EQ(model.position.x, 1000);
    // Moved aside, the model is off the canvas where no finger reaches it.
    EXPECT_FALSE(app.driver->tap("llanta_27"));
    EXPECT_EQ(app.driver->lastError(), "llanta_27 is off screen");
    ASSERT_TRUE(app.driver->tap("btn_volver_modelo"));
    app.frames(1);
    EXPECT_EQ(icons.childCount(), 0);
    EXPECT_EQ(model.position, place);
    EXPECT_EQ(app.engine->find("btn_volver_modelo"), nullptr);

    // The icon content's own close does the same, and leaves the screen's elements shown when no
    // panel is open.
    Log::Capture log;
    touch("llanta_27");
    ASSERT_TRUE(app.driver->tap("btn_cerrar_iconos"));
    app.frames(1);
    EXPECT_TRUE(log.contains("desactivardetalle!"));
    EXPECT_EQ(icons.childCount(), 0);
    EXPECT_EQ(model.position, place);
    EXPECT_TRUE(elements.activeSelf());
    EXPECT_FALSE(holder().detalleactivo);
    touch("llanta_27"); // the model is back where a finger finds it
    EXPECT_EQ(icons.childCount(), 1);
    EXPECT_FLOAT_EQ(model.position.x, 1000);
}

TEST_F(AugmentedReality, SwatchesOfTheTargetInViewCanBePutAway) {
    touch("llanta_27"); // a product loaded: the characteristics target shows
    ASSERT_TRUE(app.driver->tap("btn_ocultar_colores"));
    EXPECT_EQ(app.engine->find("color_27_0"), nullptr);
    EXPECT_NE(app.engine->find("caracteristicas_27"), nullptr);
    ASSERT_TRUE(app.driver->tap("btn_objetivo_30")); // the other targets keep theirs
    EXPECT_NE(app.engine->find("color_30_0"), nullptr);
    ASSERT_TRUE(app.driver->tap("btn_objetivo_27"));
    ASSERT_TRUE(app.driver->tap("btn_mostrar_colores"));
    for (int k = 0; k < 6; ++k)
        EXPECT_NE(app.engine->find("color_27_" + std::to_string(k)), nullptr) << k;
}

TEST_F(AugmentedReality, SwatchesTrackerAndReturnButton) {
    // A swatch press gives the model's band its colour; a number past the six changes nothing.
    SceneObject& band = *app.engine->find("banda_llanta_27");
    ASSERT_TRUE(app.driver->tap("color_27_3"));
    EXPECT_EQ(band.get<Image>()->sprite->name, "color_3");
    auto& swatch = *app.engine->find("color_27_5")->get<Cambio_color>();
    swatch.numcolor = 6;
    ASSERT_TRUE(app.driver->tap("color_27_5"));
    EXPECT_EQ(band.get<Image>()->sprite->name, "color_3");

    // Pointing at another printed target shows its model only.
    auto& tracker = *app.engine->find("Rastreador")->get<ImageTracker>();
    EXPECT_EQ(tracker.tracked()->name, "Objetivo_27");
    ASSERT_TRUE(app.driver->tap("btn_objetivo_30"));
    EXPECT_EQ(app.engine->find("llanta_27"), nullptr);
    EXPECT_NE(app.engine->find("llanta_30"), nullptr);
    EXPECT_FALSE(tracker.track("Objetivo_99"));
    EXPECT_EQ(tracker.tracked()->name, "Objetivo_30");

    ASSERT_TRUE(app.driver->tap("btn_regresar_ra"));
    EXPECT_TRUE(app.driver->untilScreen("RA", 10));
}

// A drag across a tracked model turns it, and what the screen draws of the model changes: two
// screenshots of the driver, before and after a drag, differ inside the model's rectangle.
TEST_F(AugmentedReality, ADragVisiblyTurnsTheModel) {
    Renderer renderer;
    app.driver->shot = [&](const std::string& file) {
        renderer.draw(*app.engine);
        return renderer.writePng(file);
    };
    const auto run = [&](const std::string& command) {
        const auto result = app.driver->execute(command);
        EXPECT_TRUE(result.ok) << command << ": " << (result.lines.empty() ? "" : result.lines[0]);
        return result.lines.empty() ? std::string() : result.lines[0];
    };
    const std::string before = app.folder + "/antes.png", after = app.folder + "/despues.png";
    run("shot " + before);
    std::istringstream rect(run("rect llanta_27")); // x y width height, then the part shown
    float x = 0, y = 0, width = 0, height = 0;
    ASSERT_TRUE(rect >> x >> y >> width >> height);
    run("drag llanta_27 30 0 10");
    run("shot " + after);
    EXPECT_NE(app.engine->find("llanta_27")->rotation.y, 0);
    EXPECT_FLOAT_EQ(app.engine->find("llanta_27")->position.x, 0) << "a drag is no product touch";

    const auto picture = [](const std::string& file) {
        const auto bytes = Files::readBytes(file);
        return bytes ? ImageDecoder::decode(*bytes) : std::nullopt;
    };
    const auto first = picture(before), second = picture(after);
    ASSERT_TRUE(first && second);
    ASSERT_EQ(first->width, static_cast<int>(kCanvasWidth)); // one pixel a canvas unit
    // Rows count from the top of the picture; the canvas's y from the bottom.
    int changed = 0, pixels = 0;
    for (int row = static_cast<int>(kCanvasHeight - y - height); row < static_cast<int>(kCanvasHeight - y);
         ++row)
        for (int column = static_cast<int>(x); column < static_cast<int>(x + width); ++column, ++pixels) {
            const size_t at = (static_cast<size_t>(row) * first->width + column) * 4;
            changed += !std::equal(first->rgba.begin() + at, first->rgba.begin() + at + 4,
                                   second->rgba.begin() + at);
        }
    ASSERT_GT(pixels, 0);
    EXPECT_GT(changed, pixels / 10) << changed << " of " << pixels << " pixels changed";
}
