#include "catalogue/LoadJSONS.h"
#include "platform/core/Files.h"
#include "platform/core/Folders.h"
#include "platform/engine/PointerEvent.h"
#include "platform/pictures/ImageDecoder.h"
#include "platform/renderer/Renderer.h"
#include "product/Detalle.h"
#include "product/Detalle_tire.h"
#include "product/Elementos.h"
#include "product/Rotate.h"
#include "product/Rotate2D.h"
#include "product/Rotate_auto.h"
#include "product/Scroll_detalle.h"
#include "screens/DetalleTemplates.h"
#include "screens/DetalleVariantTemplates.h"
#include "screens/ScreenParts.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

namespace {
// A turntable frame whose first pixel tells which frame it is.
std::vector<std::uint8_t> frameFile(int frame) {
    Texture texture{"f", 4, 4, Pixels(64, 255)};
    texture.rgba[0] = static_cast<std::uint8_t>(frame * 8);
    return ImageDecoder::encodeJpeg(texture, 100);
}

class Viewers : public ::testing::Test {
protected:
    void SetUp() override {
        LoadJSONS::_instance = std::make_shared<LoadJSONS>();
        app.start("Menu");
        app.engine->registerScreen("Visor", [](SceneObject& root) {
            ScreenParts::fill(root, "Detalle").tag = "detalle";
            ScreenParts::addScreenServices(root);
        });
        app.engine->changeScreen("Visor");
        app.frames(2);
    }

    void writeFrames(const std::string& picture, int count) {
        for (int i = 1; i <= count; ++i)
            ASSERT_TRUE(Files::writeBytes(app.storage + "/" + picture + "/" + std::to_string(i) + ".jpg",
                                          frameFile(i)));
    }

    Detalle& open(const std::string& picture) {
        Detalle* panel = Detalle::open(DetalleTemplates::panel(), {"37", "1", "", "", picture, ""});
        app.frames(1);
        return *panel;
    }

    Scroll_detalle& toggle() { return *app.engine->find("toggle_llanta")->get<Scroll_detalle>(); }

    Rotate2D* viewer(Detalle& panel) {
        SceneObject* holder = panel.tagged("modelado3d");
        for (const auto& child : holder->children())
            if (child->alive()) return child->get<Rotate2D>();
        return nullptr;
    }

    // A finger dragged across the named viewer by (dx, dy) over `frames` frames, `moves` motion
    // events in each.
    void drag(const std::string& name, float dx, float dy = 0, int frames = 1, int moves = 1) {
        EXPECT_TRUE(app.driver->drag(name, {dx, dy}, frames, moves)) << app.driver->lastError();
    }

    static constexpr const char* kTurntable = "modelado3d>>#1";

    TestApp app;
};
} // namespace

TEST_F(Viewers, TurntableStepsOneFramePerDragAndWrapsAround) {
    writeFrames("prueba_giro", 30);
    Detalle& panel = open("prueba_giro");
    toggle().activarscrollview();
    app.frames(1);
    Rotate2D* turn = viewer(panel);
    ASSERT_NE(turn, nullptr);
    ASSERT_EQ(turn->imgllantas.size(), 30u);
    EXPECT_EQ(turn->img->sprite->name, "1");
    EXPECT_EQ(turn->imgllantas[0]->width, 500);
    EXPECT_FALSE(panel.tagged("contenido_detalle")->parent()->activeSelf()); // the scroll view is hidden

    // A finger that went down elsewhere and moves over the viewer turns nothing.
    const Rect shown = app.driver->placement(kTurntable)->shown;
    app.driver->dragAt({shown.x - 10, shown.y + 250}, {200, 0}, 5);
    EXPECT_EQ(turn->pos, 0);
    drag(kTurntable, 5); // right from frame 0
    EXPECT_EQ(turn->pos, 29);
    EXPECT_EQ(turn->img->sprite->name, "30");
    drag(kTurntable, -5);
    EXPECT_EQ(turn->pos, 0);
    // A fast drag, four motion events a frame, still steps one frame per frame: 30 frames, a turn.
    drag(kTurntable, -900, 0, 30, 4);
    EXPECT_EQ(turn->pos, 0);
    drag(kTurntable, -1);
    drag(kTurntable, 1);
    drag(kTurntable, 1);
    EXPECT_EQ(turn->pos, 29);
    // A finger held still turns nothing.
    drag(kTurntable, 0, 0, 5);
    EXPECT_EQ(turn->pos, 29);
    // A second finger held on the screen suspends the turning until it is lifted.
    ASSERT_TRUE(app.driver->hold(shown.centre()));
    drag(kTurntable, -50, 0, 5);
    EXPECT_EQ(turn->pos, 29);
    ASSERT_TRUE(app.driver->release());
    drag(kTurntable, -50, 0, 5);
    EXPECT_EQ(turn->pos, 4);
}

TEST_F(Viewers, EachSwitchBuildsAFreshTurntable) {
    writeFrames("prueba_giro", 30);
    Detalle& panel = open("prueba_giro");
    toggle().activarscrollview();
    app.frames(1);
    Ref<Rotate2D> first(viewer(panel));
    drag(kTurntable, -5);
    EXPECT_EQ(first->pos, 1);
    toggle().activarscrollview(); // back to the sections
    app.frames(1);
    EXPECT_EQ(viewer(panel), nullptr);
    EXPECT_TRUE(panel.tagged("contenido_detalle")->parent()->activeSelf());
    toggle().activarscrollview();
    app.frames(1);
    Rotate2D* second = viewer(panel);
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(first); // the previous turntable is gone
    EXPECT_EQ(second->pos, 0);
    EXPECT_EQ(panel.respuesta->text, "Successfully cleaned the cache.");

    // The close takes the turntable with the panel.
    panel.desactivardetalle();
    app.frames(1);
    EXPECT_EQ(app.engine->findWithTag("modelado3d"), nullptr);
}

TEST_F(Viewers, FramesComeFromThePackageFirstAndMissingOnesAreSkipped) {
    // The package holds carga_vn; a storage copy of the folder is not read.
    writeFrames("carga_vn", 3);
    Detalle& packaged = open("carga_vn");
    toggle().activarscrollview();
    app.frames(1);
    EXPECT_EQ(viewer(packaged)->imgllantas.size(), 30u);
    packaged.desactivardetalle();
    app.frames(1);

    // Only five frames in the storage folder: the turntable turns through those five.
    writeFrames("pocos", 5);
    Detalle& few = open("pocos");
    toggle().activarscrollview();
    app.frames(1);
    Rotate2D* turn = viewer(few);
    ASSERT_EQ(turn->imgllantas.size(), 5u);
    drag(kTurntable, 3);
    EXPECT_EQ(turn->pos, 4);
    few.desactivardetalle();
    app.frames(1);

    // No frames at all: an empty viewer that never turns.
    Detalle& none = open("../fuera");
    toggle().activarscrollview();
    app.frames(1);
    Rotate2D* empty = viewer(none);
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->imgllantas.empty());
    drag(kTurntable, -3);
    EXPECT_EQ(empty->pos, 0);
    EXPECT_EQ(empty->img->sprite, nullptr);
}

TEST_F(Viewers, ModelViewersTurnByOneFingerDrags) {
    SceneObject& holder = app.engine->root();
    SceneObject& both =
        app.engine->clone(DetalleTemplates::model3d("llantas346x425/carga_vn.jpg", true), holder);
    SceneObject& upright = app.engine->clone(DetalleTemplates::model3d("images/ico_halvorn"), holder);
    both.name = "modelo_ejes";
    both.position = {0, 250, 0};
    upright.name = "modelo_vertical";
    upright.position = {0, -250, 0};
    app.frames(1);
    auto& automatic = *upright.get<Rotate_auto>();
    EXPECT_NE(both.get<Image>()->sprite, nullptr); // the model is drawn as its packaged picture
    EXPECT_NE(upright.get<Image>()->sprite, nullptr);
    drag("modelo_ejes", 2, 3);
    EXPECT_EQ(both.rotation, (Vec3{24, -8, 0})); // yaw 4 * 2, pitch -8 * 3
    drag("modelo_vertical", 2, 3);
    EXPECT_EQ(upright.rotation, (Vec3{0, -4, 0}));
    EXPECT_FLOAT_EQ(automatic.pitch, -6);
    // Four motion events in one frame turn by their sum.
    drag("modelo_vertical", 8, 0, 1, 4);
    EXPECT_EQ(upright.rotation, (Vec3{0, -20, 0}));
    // A second finger held down: no turn.
    ASSERT_TRUE(app.driver->hold(both.worldRect().centre()));
    drag("modelo_ejes", 2, 3);
    EXPECT_EQ(both.rotation, (Vec3{24, -8, 0}));
    ASSERT_TRUE(app.driver->release());
    // A finger that went down beside the model turns nothing as it moves over it.
    const Rect model = both.worldRect();
    app.driver->dragAt({model.x - 20, model.centre().y}, {200, 0}, 4);
    EXPECT_EQ(both.rotation, (Vec3{24, -8, 0}));
}

TEST_F(Viewers, PackagedTyreModelIsDrawnTurnedByADrag) {
    // The panel with the packaged 3D model: every product's model ships as its picture.
    SceneObject& made =
        app.engine->clone(DetalleVariantTemplates::panelTire(), *app.engine->findWithTag("detalle"));
    Detalle_tire& panel = *made.get<Detalle_tire>();
    panel.product_id = "27";
    panel.product_foto = "carga_vn";
    app.frames(1);
    ASSERT_EQ(panel.tagged("modelado3d")->childCount(), 1);
    SceneObject& model = *panel.tagged("modelado3d")->children()[0];
    ASSERT_NE(model.get<Image>()->sprite, nullptr);
    EXPECT_EQ(model.get<Image>()->sprite->name, "llantas3D/carga_vn");
    EXPECT_EQ(model.get<Image>()->sprite->width, 400);

    const auto drawn = [&] {
        Renderer renderer;
        renderer.draw(*app.engine);
        return renderer.frame().rgba;
    };
    const auto before = drawn();
    drag(kTurntable, -20);
    EXPECT_FLOAT_EQ(model.rotation.y, 40);
    EXPECT_NE(drawn(), before);
}
