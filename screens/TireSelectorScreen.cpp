// The screen "TireSelector": the filters of the size and vehicle search, the size tabs and the
// grid of tyre cards.
#include "catalogue/DropDown_ancho_pos.h"
#include "catalogue/DropDown_ancho_tire.h"
#include "catalogue/DropDown_anio.h"
#include "catalogue/DropDown_marca.h"
#include "catalogue/DropDown_medida_auto.h"
#include "catalogue/DropDown_modelo.h"
#include "catalogue/DropDown_rin_auto.h"
#include "catalogue/DropDown_rin_pos.h"
#include "catalogue/DropDown_rin_tire.h"
#include "catalogue/DropDown_segmento_tire.h"
#include "catalogue/DropDown_serie_pos.h"
#include "catalogue/DropDown_serie_tire.h"
#include "platform/controls/Dropdown.h"
#include "platform/controls/ScrollView.h"
#include "platform/pictures/Artwork.h"
#include "product/Detalle.h"
#include "product/Elementos.h"
#include "quotation/AgregarCarrito.h"
#include "screens/DetalleTemplates.h"
#include "screens/ScreenHeader.h"
#include "screens/ScreenLayouts.h"
#include "screens/ScreenParts.h"
#include "screens/ScreenWiring.h"
#include "selector/FiltrosTireSelector.h"
#include "selector/Llanta_tire.h"
#include "selector/btn_filtros.h"

using namespace ScreenParts;

namespace {
constexpr Color kTab{249, 164, 49, 128};
constexpr Color kTabGrey{115, 115, 115, 255};

// A catalogue drop-down: the control, its component and the binding of its change handler.
// The add-to-quotation button on every size button: it saves that size into the cart.
void addToQuotationButton(SceneObject& sizeButton) {
    SceneObject& add =
        box(sizeButton, "btn_agregarcarrito", {100, 0}, {32, 32}, kNavy); // tints the white icon
    add.get<Image>()->sprite = Artwork::get("icon_cart");
    auto& cart = add.add<AgregarCarrito>();
    Ref<AgregarCarrito> ref(&cart);
    Ref<SceneObject> self(&add);
    add.add<Button>().addListener([ref, self] {
        if (ref && self) ref->agregaralcarrito(*self.get());
    });
}

// A size button of a card: its caption is the size description.
Template sizeButton() {
    return {"btn_llanta", [](SceneObject& root) {
                root.size = {236, 38};
                root.add<Image>().color = {245, 245, 245, 255};
                auto& size = root.add<Llanta_tire>();
                size.godetalle = DetalleTemplates::panel();
                root.add<Button>().addListener(bind(size, &Llanta_tire::activardetalle));
                // Clear of the button's left edge and of the add-to-quotation button at its right.
                text(root, "txt_medida", "", {-14, 0}, {192, 30}, 15, kNavy, Label::Align::Left);
                addToQuotationButton(root);
            }};
}

// A result card: the picture, the name bar with the design and the holder of its size buttons.
Template tyreCard() {
    return {"llanta", [](SceneObject& root) {
                root.anchor = {0.5f, 0.5f};
                root.pivot = {0.5f, 1};
                root.add<Image>().color = Color::white();
                auto& look = root.add<Llanta_tire>();
                SceneObject& picture = place(root, "img_llanta", {0, -10}, {236, 290});
                picture.anchor = picture.pivot = {0.5f, 1};
                picture.add<Image>().preserveAspect = true;
                SceneObject& bar = box(root, "bg", {0, -350}, {250, 40}, kGrey);
                bar.anchor = {0.5f, 1};
                bar.pivot = {0.5f, 0};
                Label& name = text(root, "txt", "", {0, -350}, {240, 40}, 20);
                name.obj().anchor = {0.5f, 1};
                name.obj().pivot = {0.5f, 0};
                name.bold = true;
                look.bg = bar.get<Image>();
                look.txt = &name;
                SceneObject& sizes = place(root, "contenido", {0, -70}, {250, 0});
                sizes.anchor = {0.5f, 1};
            }};
}

Image& tab(SceneObject& parent, const std::string& name, const std::string& caption, Vec2 position, Vec2 size,
           Color color, std::function<void()> onClick) {
    Button& pressed = button(parent, name, caption, position, size, color, std::move(onClick));
    return *pressed.obj().get<Image>();
}

// The rear-size button shows its state with the toggle pictures at its right end.
void rearSizeButton(SceneObject& panel, FiltrosTireSelector& selector) {
    Button& rear = button(panel, "btn_posterior", "Medida posterior", {-140, 90}, {260, 56}, kNavy,
                          bind(selector, &FiltrosTireSelector::activarfiltromedidaposterior));
    SceneObject& caption = *rear.obj().findChild("Text");
    caption.position = {-30, 0, 0};
    caption.size = {186, 48};
    SceneObject& off = place(rear.obj(), "img_estado", {95, 0}, {54, 30});
    off.add<Image>().sprite = packagedSprite("images/toogle_off");
    SceneObject& on = place(off, "img_activo", {0, 0}, {54, 30});
    on.add<Image>().sprite = packagedSprite("images/toogle_on");
    for (SceneObject* picture : {&off, &on}) {
        picture->get<Image>()->preserveAspect = true;
        picture->get<Image>()->raycastTarget = false;
    }
    auto& mark = rear.obj().add<SelectionMark>();
    Ref<FiltrosTireSelector> ref(&selector);
    mark.chosen = [ref] { return ref && ref->selecmedidaposterior; };
    mark.mark = &on;
}

SceneObject& sizePanel(SceneObject& filters, FiltrosTireSelector& selector) {
    SceneObject& panel = place(filters, "filtros_medida", {0, 60}, {600, 560});
    dropDown<DropDown_segmento_tire>(panel, "DropDown_segmento_tire", {0, 240});
    dropDown<DropDown_ancho_tire>(panel, "DropDown_ancho_tire", {-180, 170}, {170, 56});
    dropDown<DropDown_serie_tire>(panel, "DropDown_serie_tire", {0, 170}, {170, 56});
    dropDown<DropDown_rin_tire>(panel, "DropDown_rin_tire", {180, 170}, {170, 56});
    rearSizeButton(panel, selector);
    SceneObject& ssr = box(panel, "filtro_ssr", {200, 90}, {90, 48}, Color::white());
    ssr.get<Image>()->sprite = packagedSprite("images/toogle_off"); // off until first tapped
    ssr.get<Image>()->preserveAspect = true;
    ssr.add<Button>().addListener(bind(selector, &FiltrosTireSelector::activarfiltrossr));
    text(panel, "txt_ssr", "SSR", {90, 90}, {100, 48}, 22, kNavy).bold = true;
    selector.filtro_ssr = ssr.get<Image>();
    SceneObject& rear = place(panel, "filtros_medida_posterior", {0, 10}, {600, 80});
    dropDown<DropDown_ancho_pos>(rear, "DropDown_ancho_pos", {-180, 0}, {170, 56});
    dropDown<DropDown_serie_pos>(rear, "DropDown_serie_pos", {0, 0}, {170, 56});
    dropDown<DropDown_rin_pos>(rear, "DropDown_rin_pos", {180, 0}, {170, 56});
    rear.setActive(false);
    selector.filtros_medida_posterior = &rear;
    panel.setActive(false);
    return panel;
}

SceneObject& vehiclePanel(SceneObject& filters) {
    SceneObject& panel = place(filters, "filtros_vehiculo", {0, 60}, {600, 560});
    dropDown<DropDown_marca>(panel, "DropDown_marca", {0, 240});
    dropDown<DropDown_modelo>(panel, "DropDown_modelo", {0, 170});
    dropDown<DropDown_anio>(panel, "DropDown_anio", {0, 100});
    dropDown<DropDown_rin_auto>(panel, "DropDown_rin_auto", {0, 30});
    dropDown<DropDown_medida_auto>(panel, "DropDown_medida_auto", {0, -40});
    panel.setActive(false);
    return panel;
}
} // namespace

void buildTireSelectorScreen(SceneObject& root) {
    SceneObject& content = ScreenHeader::addSectionFrame(root, "Selector de llantas");
    SceneObject& controller = place(content, "FiltrosTireSelector", {0, 0}, {0, 0});
    auto& selector = controller.add<FiltrosTireSelector>();
    selector.llanta = tyreCard();
    selector.btnllanta = sizeButton();

    // The element group the detail panel hides: tabs, grid and filters.
    SceneObject& elements = place(content, "Elementos", {0, 0}, content.size);

    selector.fil_medida = &tab(elements, "fil_medida", "Por medida", {-150, 470}, {300, 70}, kTab,
                               bind(selector, &FiltrosTireSelector::activarfiltromedida));
    selector.fil_vehiculo = &tab(elements, "fil_vehiculo", "Por vehículo", {150, 470}, {300, 70}, kTab,
                                 bind(selector, &FiltrosTireSelector::activarfiltrovehiculo));
    // The mode tabs keep their tint; the open one is underlined, and the captions stay readable on
    // the pale tint.
    for (Image* modeTab : {selector.fil_medida.get(), selector.fil_vehiculo.get()})
        underlineChoice(*modeTab->obj().get<Button>(), opaqueTint(*modeTab), kNavy, Color::white(), kNavy);

    struct SizeTab {
        const char* name;
        const char* caption;
        Ref<Image> FiltrosTireSelector::*field;
    };
    const SizeTab sizeTabs[] = {
        {"btn_medidaoriginal", "Original", &FiltrosTireSelector::btn_medidaoriginal},
        {"btn_medidacompatible", "Compatible", &FiltrosTireSelector::btn_medidacompatible},
        {"btn_medidaplus1", "Plus 1", &FiltrosTireSelector::btn_medidaplus1},
        {"btn_medidaplus2", "Plus 2", &FiltrosTireSelector::btn_medidaplus2}};
    float x = -225;
    for (const SizeTab& sizeTab : sizeTabs) {
        Ref<FiltrosTireSelector> ref(&selector);
        Image& image = tab(elements, sizeTab.name, sizeTab.caption, {x, 395}, {146, 56}, kTabGrey, {});
        image.obj().findChild("Text")->get<Label>()->fontSize = 22; // "Compatible" fits the narrow tab
        Ref<SceneObject> pressed(&image.obj());
        image.obj().get<Button>()->addListener([ref, pressed] {
            if (ref && pressed) ref->submenu(*pressed.get());
        });
        selector.*sizeTab.field = &image;
        x += 150;
    }

    // The result grid: a scroll view whose content holds the cards.
    SceneObject& grid =
        place(elements, "Resultados", {0, -94}, {600, 848}); // its bottom edge on the canvas edge
    auto& scroll = grid.add<ScrollView>();
    SceneObject& cards = place(grid, "Contenido_llantas", {0, 0}, {573, 840});
    cards.tag = "contenido_llantas";
    cards.anchor = cards.pivot = {0.5f, 1};
    scroll.content = &cards;
    SceneObject& holder = place(cards, "Llantas", {0, -420}, {0, 0});
    holder.anchor = {0.5f, 1};
    holder.tag = "llantas";

    // The filters panel over the grid while the seller chooses.
    SceneObject& filters = box(elements, "Filtros", {0, -110}, {620, 880}, kGrey);
    SceneObject& byFilter = place(elements, "btn_filtros", {250, 470 - 75}, {0, 0});
    auto& showFilters = byFilter.add<btn_filtros>();
    showFilters.filtros = &filters;
    button(elements, "btn_mostrarfiltros", "Filtros", {0, 330}, {200, 50}, kNavy,
           bind(showFilters, &btn_filtros::activarfiltros));
    selector.filtros_medida = &sizePanel(filters, selector);
    selector.filtros_vehiculo = &vehiclePanel(filters);
    button(filters, "btn_cerrarfiltros", "Cerrar", {-155, -300}, {280, 70}, kNavy,
           bind(selector, &FiltrosTireSelector::desactivarfiltros));
    button(filters, "btn_buscar", "Buscar", {155, -300}, {280, 70}, kRed,
           bind(selector, &FiltrosTireSelector::buscar));

    // The holder of the product detail panel.
    SceneObject& detail = fill(content, "Detalle");
    detail.tag = "detalle";
    // The holder of the technical-sheet document's preview, over the detail panel.
    fill(content, "PDF").tag = "PDF";

    // A size button opens the product's detail panel, which hides the element group while open.
    controller.add<Elementos>().elementos = {&elements};
    Llanta_tire::handOverToDetail.set(ScreenWiring::badge(), [](SceneObject& panel, const Llanta_tire& size) {
        Detalle::handOver(panel, {size.product_id, size.product_marca, size.product_frase,
                                  size.product_nombre, size.product_foto, size.product_mesure});
    });
    Llanta_tire::activarelementos.set(ScreenWiring::badge(), &Elementos::toggleCurrent);
    addScreenServices(root);
}
