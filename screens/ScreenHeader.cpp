#include "screens/ScreenHeader.h"

#include "catalogue/DownloadAll.h"
#include "catalogue/DownloadElementsUpdate.h"
#include "catalogue/MensajeActualizar.h"
#include "catalogue/UpdateElements.h"
#include "platform/controls/ScrollView.h"
#include "platform/pictures/Artwork.h"
#include "platform/pictures/ImageDecoder.h"
#include "quotation/Carrito.h"
#include "quotation/FiltrosCotizador.h"
#include "screens/QuotationLayout.h"
#include "screens/ScreenParts.h"
#include "shell/AndroidBack.h"
#include "shell/BotonesMenu.h"
#include "shell/LocationLine.h"
#include "shell/Menu.h"
#include "shell/Submenu.h"

#include <memory>

using namespace ScreenParts;

namespace {
constexpr float kBarHeight = 100;
constexpr float kBelowBarY = -kBarHeight / 2; // centre of the area under the bar
const Vec2 kBelowBarSize{kCanvasWidth, kCanvasHeight - kBarHeight};

// An artwork picture scaled to the size the menu cuts it to, keeping its name.
Sprite scaledArtwork(const char* name, int width, int height) {
    const Sprite picture = Artwork::get(name);
    if (!picture) return {};
    Texture scaled = ImageDecoder::scaled(*picture, width, height);
    scaled.name = name;
    return std::make_shared<const Texture>(std::move(scaled));
}

// The side-menu icons (open, closed), then the normal and pressed pictures of the six section
// buttons in the order tyre selector, guides, toolbox, technical sheet, quotation, AR. Both looks
// are decoded off the frame (the menu opens in one frame): the normal one shows from the frame it
// arrives in, the pressed one is there for a later press.
std::vector<Sprite> menuPictures() {
    std::vector<Sprite> pictures{scaledArtwork("icon_close", 42, 42), scaledArtwork("icon_menu", 42, 42)};
    for (const char* section : {"tireselector", "guides", "toolbox", "technicalsheet", "quotation", "ar"}) {
        pictures.push_back(Artwork::later(std::string("menu_") + section + "_blue"));
        pictures.push_back(Artwork::later(std::string("menu_") + section + "_red"));
    }
    return pictures;
}

// The country flags, decoded off the frame like the section pictures: the one shown appears from
// the frame it arrives in.
std::array<Sprite, 7> flags() {
    std::array<Sprite, 7> pictures;
    const char* countries[] = {"ecuador", "bolivia", "peru", "venezuela", "colombia", "chile", "mexico"};
    for (size_t i = 0; i < pictures.size(); ++i)
        pictures[i] = Artwork::later(std::string("flag_") + countries[i]);
    return pictures;
}

// A square icon button whose picture is an artwork icon, white, decoded off the frame.
SceneObject& iconButton(SceneObject& parent, std::string name, const char* artwork, Vec2 position, float side,
                        std::function<void()> onClick) {
    SceneObject& o = box(parent, std::move(name), position, {side, side}, Color::white());
    o.get<Image>()->sprite = Artwork::later(artwork);
    auto& b = o.add<Button>();
    if (onClick) b.addListener(std::move(onClick));
    return o;
}

// A side-menu link: the link turns to the accent, then its handler runs.
SceneObject& menuLink(SceneObject& panel, std::string name, std::string caption, float y, Menu& menu,
                      std::function<void(Menu&)> handler) {
    Ref<Menu> ref(&menu);
    auto& link = button(panel, std::move(name), std::move(caption), {0, y}, {380, 80}, kNavy, nullptr);
    Ref<SceneObject> self(&link.obj());
    link.addListener([ref, self, handler] {
        if (Menu* m = ref.get()) {
            m->menulinks(self.get());
            handler(*m);
        }
    });
    return link.obj();
}

// The side menu; its layout component sits on `root`, which is shown, so the links are
// arranged before the menu is first opened.
SceneObject& addSideMenu(SceneObject& root, Menu& menu) {
    SceneObject& panel = box(root, "MenuLateral", {-110, kBelowBarY}, {420, kBelowBarSize.y}, Color::white());
    menuLink(panel, "menu_inicio", "Inicio", 440, menu, [](Menu& m) { m.menu(); });
    menuLink(panel, "menu_tireselector", "Selector de llantas", 340, menu,
             [](Menu& m) { m.tireselector(false); });
    menuLink(panel, "menu_guiasdeproductos", "Guías de productos", 240, menu,
             [](Menu& m) { m.guiasproductos(false); });
    menuLink(panel, "menu_toolbox", "Toolbox", 140, menu, [](Menu& m) { m.toolbox(false); });
    menuLink(panel, "menu_fichatecnica", "Ficha técnica", 40, menu, [](Menu& m) { m.fichatecnica(false); });
    auto& cotizador =
        menuLink(panel, "menu_cotizador", "Cotizador", -60, menu, [](Menu& m) { m.cotizador(false); });
    auto& veltar = menuLink(panel, "menu_realidadaumentada", "Realidad aumentada", -160, menu,
                            [](Menu& m) { m.ra(false); });
    auto& actualizar = button(panel, "menu_actualizar", "Actualizar", {0, -260}, {380, 80}, kNavy,
                              bind(menu, &Menu::activaractualizar));
    Label& location = text(panel, "txt_ubicacion_menu", "", {0, -350}, {380, 60}, 14, {110, 116, 128, 255});
    location.obj().add<LocationLine>().label = &location;
    button(panel, "btn_cerrarsesion", "Cerrar sesión", {0, -440}, {380, 80}, kRed,
           bind(menu, &Menu::closeSession));
    auto& layout = root.add<BotonesMenu>();
    layout.cotizador = &cotizador;
    layout.veltar = &veltar;
    layout.actualizar = &actualizar.obj();
    return panel;
}

// The update panel and the catalogue update behind it: "Actualizar catálogo" and "Descargar todo"
// show the update prompts, "Volver a descargar todo" starts the full re-download, which runs in
// this screen behind its loading screen with `res` naming the current guide. The panel shows over
// a dimmed backdrop under the bar, so the side menu it may open over waits under it; a tap on the
// backdrop closes the panel as "Cerrar" does.
SceneObject& addUpdatePanel(SceneObject& root, Menu& menu) {
    SceneObject& backdrop = box(root, "fondo_actualizar", {0, kBelowBarY}, kBelowBarSize, {0, 0, 0, 120});
    backdrop.add<Button>().addListener(bind(menu, &Menu::activaractualizar));
    SceneObject& panel =
        box(backdrop, "PanelActualizar", {0, -kBelowBarY}, {540, 540}, kNavy, Image::Shape::RoundedRectangle);
    text(panel, "txt_actualizar", "Actualización del catálogo", {0, 210}, {480, 50}, 28, Color::white())
        .bold = true;
    auto& update = root.add<UpdateElements>();
    auto& downloadAll = root.add<DownloadAll>();
    auto& content = root.add<DownloadElementsUpdate>();
    content.reescribir = false;
    button(panel, "btn_actualizar", "Actualizar catálogo", {0, 110}, {420, 80}, Color::white(),
           bind(update, &UpdateElements::mensajeActualizar), kNavy);
    button(panel, "btn_descargartodo", "Descargar todo", {0, 10}, {420, 80}, Color::white(),
           bind(update, &UpdateElements::mensajeDescargarTodo), kNavy);
    button(panel, "btn_descargarcompleto", "Volver a descargar todo", {0, -90}, {420, 80}, Color::white(),
           bind(downloadAll, &DownloadAll::StartDownloadAllFiles), kNavy);
    button(panel, "btn_cerrar_actualizar", "Cerrar", {0, -190}, {240, 70}, kYellow,
           bind(menu, &Menu::activaractualizar), Color::black());
    content.res = &text(panel, "txt_descarga", "", {0, -250}, {500, 28}, 14, Color::white());
    return backdrop;
}

// The quotation pop-up: a quotation of its own over the screen, scrolled inside the pop-up (the
// size choice with its add button, the services, the tyre and service rows, and the totals with
// the clear button), and the way to the quotation screen.
SceneObject& addQuotationPopup(SceneObject& root, Menu& menu) {
    constexpr float kRowsY = -625; // under the services; the totals block follows the rows
    SceneObject& panel = box(root, "CotizadorPopup", {0, kBelowBarY}, {600, 900}, Color::white(),
                             Image::Shape::RoundedRectangle);
    text(panel, "txt_cotizador_popup", "Cotización rápida", {0, 400}, {560, 60}, 30, kNavy).bold = true;
    SceneObject& scroll = place(panel, "Scroll_cotizador_popup", {0, 0}, {572, 700});
    auto& view = scroll.add<ScrollView>();
    SceneObject& content =
        QuotationLayout::topHolder(scroll, "contenido_cotizador", "cotizador", 0, {572, 895});
    view.content = &content;
    SceneObject& rows = QuotationLayout::topHolder(content, "Contenido_llantas",
                                                   "contenido_llantas_cotizador", 0, {572, 895});
    rows.add<Image>().color = Color::white();
    auto& quotation = content.add<FiltrosCotizador>();
    quotation.item = QuotationLayout::tyreRow();
    quotation.item_adicionales = QuotationLayout::serviceRow();
    QuotationLayout::sizeSection(rows, quotation, "Cotizar por medida");
    QuotationLayout::serviceSection(rows, quotation, -380);
    QuotationLayout::rowHolders(rows, kRowsY);
    SceneObject& totals = QuotationLayout::totalsBlock(rows, kRowsY, {532, 210});
    QuotationLayout::clearButton(totals, quotation, -175);
    button(panel, "btn_ver_cotizador", "Ir al cotizador", {0, -395}, {360, 80}, kNavy,
           bind(menu, &Menu::cotizadorCabecera));
    return panel;
}
} // namespace

namespace ScreenHeader {

Menu& addHeader(SceneObject& root, const std::string& title, bool backToMenu) {
    // In drawing order: the closer under the bar, the side menu, the pop-up, the update panel,
    // then the bar over them, so its buttons stay reachable while a panel is open.
    SceneObject& header = fill(root, "Header");
    auto& menu = header.add<Menu>();
    SceneObject& closer = box(header, "btn_cerrar_menu", {0, kBelowBarY}, kBelowBarSize, {0, 0, 0, 120});
    closer.add<Button>().addListener(bind(menu, &Menu::closeMenuCotizador));
    SceneObject& sideMenu = addSideMenu(header, menu);
    SceneObject& popup = addQuotationPopup(header, menu);
    SceneObject& update = addUpdatePanel(header, menu);
    SceneObject& bar =
        box(header, "Cabecera", {0, kCanvasHeight / 2 - kBarHeight / 2}, {kCanvasWidth, kBarHeight}, kNavy);

    menu.picbotones = menuPictures();
    menu.banderas = flags();
    SceneObject& icon = box(bar, "btn_menu", {-275, 0}, {56, 56}, Color::white());
    icon.tag = "btn_menu";
    icon.get<Image>()->sprite = menu.picbotones[1];
    icon.add<Button>().addListener(bind(menu, &Menu::activarmenu));
    if (backToMenu) {
        auto& back = iconButton(bar, "btn_regresar", "icon_back", {-205, 0}, 52, nullptr);
        auto& submenu = back.add<Submenu>();
        back.get<Button>()->addListener(bind(submenu, &Submenu::menu));
    }
    auto& name = text(bar, "txt_nombre", "", {10, 16}, {300, 40}, 24, Color::white());
    name.bold = true;
    text(bar, "txt_seccion", title, {10, -22}, {300, 30}, 18, kYellow);
    SceneObject& flag = box(bar, "img_bandera", {200, 0}, {66, 44}, Color::white());
    auto& popupButton =
        iconButton(bar, "btn_popup_cotizador", "icon_cart", {275, 0}, 56, bind(menu, &Menu::cotizadorpopup));
    // The cart badge: how many sizes the saved cart holds.
    SceneObject& badge = box(popupButton, "Carrito", {22, 22}, {30, 30}, kRed, Image::Shape::Ellipse);
    badge.get<Image>()->raycastTarget = false;
    badge.add<Carrito>().cantidad = &text(badge, "txt_carrito", "0", {0, 0}, {30, 30}, 16, Color::white());
    header.add<MensajeActualizar>().mensaje = updatePrompt();

    menu.gomenu = &sideMenu;
    menu.goactualizar = &update;
    menu.gocotizadorpopup = &popup;
    menu.btn_popup_cotizador = popupButton.get<Button>();
    menu.btnclosemenucotizador = &closer;
    menu.bandera = flag.get<Image>();
    menu.nombre = &name;
    for (SceneObject* hidden : {&closer, &sideMenu, &popup, &update})
        hidden->setActive(false);
    return menu;
}

void addBackKey(SceneObject& root) {
    place(root, "AndroidBack", {0, 0}, {0, 0}).add<AndroidBack>();
}

SceneObject& addSectionFrame(SceneObject& root, const std::string& title) {
    box(root, "Fondo", {0, 0}, root.size, kGrey);
    SceneObject& content = place(root, "Contenido", {0, kBelowBarY}, kBelowBarSize);
    addHeader(root, title, true);
    addBackKey(root);
    return content;
}
} // namespace ScreenHeader
