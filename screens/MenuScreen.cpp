// The screen "Menu": the header, the button grid of the six sections, the exit confirmation
// and the location read-out.
#include "platform/pictures/Artwork.h"
#include "screens/ScreenHeader.h"
#include "screens/ScreenLayouts.h"
#include "screens/ScreenParts.h"
#include "shell/Botones.h"
#include "shell/DestruirMensajeSalir.h"
#include "shell/MensajeSalir.h"
#include "shell/Menu.h"
#include "shell/ScreenDevice.h"
#include "shell/TestLocationService.h"

using namespace ScreenParts;

namespace {
// The exit confirmation: the question, "Salir" quits and "Cancelar" closes every popup.
Template exitPopup() {
    return {"MensajeSalir", [](SceneObject& root) {
                root.size = {kCanvasWidth, kCanvasHeight};
                root.add<Image>().color = {0, 0, 0, 150};
                auto& closer = root.add<DestruirMensajeSalir>();
                SceneObject& panel =
                    box(root, "Panel", {0, 0}, {540, 360}, Color::white(), Image::Shape::RoundedRectangle);
                text(panel, "txt_mensaje", "", {0, 50}, {480, 200}, 28, kNavy);
                button(panel, "btn_salir", "Salir", {-130, -120}, {220, 70}, kRed,
                       bind(closer, &DestruirMensajeSalir::salirapp));
                button(panel, "btn_cancelar", "Cancelar", {130, -120}, {220, 70}, kGrey,
                       bind(closer, &DestruirMensajeSalir::cerrarmensaje), kNavy);
            }};
}

// One section tile of the grid: named and tagged `name`, showing `picture`, with its caption. The
// six pictures are decoded off the frame (the menu opens in one frame) and show from the frame
// they arrive in, sharing the decode with the side menu's pictures of the same names.
SceneObject& sectionButton(SceneObject& grid, const char* name, const char* picture, const char* caption,
                           Vec2 position, Menu& menu, void (Menu::*handler)(bool)) {
    SceneObject& tile = box(grid, name, position, {200, 150}, Color::white(), Image::Shape::RoundedRectangle);
    tile.tag = name;
    tile.get<Image>()->sprite = Artwork::later(picture);
    Ref<Menu> ref(&menu);
    tile.add<Button>().addListener([ref, handler] {
        if (Menu* m = ref.get()) (m->*handler)(true);
    });
    text(tile, "txt", caption, {0, -92}, {300, 30}, 20, kNavy).bold = true;
    return tile;
}

} // namespace

void buildMenuScreen(SceneObject& root) {
    box(root, "Fondo", {0, 0}, root.size, kGrey);
    text(root, "txt_bienvenida", "Bienvenido", {0, 400}, {600, 60}, 36, kNavy).bold = true;
    SceneObject& grid = place(root, "Botones", {0, 40}, {640, 800});

    Menu& menu = ScreenHeader::addHeader(root, "Menú principal", false);
    auto& layout = grid.add<Botones>();
    layout.tireselector = &sectionButton(grid, "btn_tireselector", "menu_tireselector_blue",
                                         "Selector de llantas", {-115, 210}, menu, &Menu::tireselector);
    layout.guiasdeproductos = &sectionButton(grid, "btn_guiasdeproductos", "menu_guides_blue",
                                             "Guías de productos", {105, 80}, menu, &Menu::guiasproductos);
    layout.toolbox = &sectionButton(grid, "btn_toolbox", "menu_toolbox_blue", "Toolbox", {-115, -50}, menu,
                                    &Menu::toolbox);
    layout.fichatecnica = &sectionButton(grid, "btn_fichatecnica", "menu_technicalsheet_blue",
                                         "Ficha técnica", {105, -180}, menu, &Menu::fichatecnica);
    layout.cotizador = &sectionButton(grid, "btn_cotizador", "menu_quotation_blue", "Cotizador", {-115, -310},
                                      menu, &Menu::cotizador);
    layout.veltar = &sectionButton(grid, "btn_realidadaumentada", "menu_ar_blue", "Realidad aumentada",
                                   {105, -440}, menu, &Menu::ra);

    place(root, "MensajeSalir", {0, 0}, {0, 0}).add<MensajeSalir>().mensaje = exitPopup();
    auto& device = place(root, "ScreenDevice", {0, 0}, {0, 0}).add<ScreenDevice>();
    device.header = root.findChild("Header");
    device.botones = &grid;
    // The location read-out lives across screens but is not drawn over them: each screen's side
    // menu shows its text (LocationLine).
    auto& readout = text(root, "txt_ubicacion", "", {0, -552}, {620, 28}, 14, {110, 116, 128, 255});
    readout.enabled = false;
    readout.obj().add<TestLocationService>().resultado = &readout;
    ScreenHeader::addBackKey(root);
    addScreenServices(root);
}
