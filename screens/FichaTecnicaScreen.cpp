// The screen "FichaTecnica": brand buttons, the size and design filters, the search and the grid
// of result cards that open the product detail panel.
#include "catalogue/DropDown_ancho.h"
#include "catalogue/DropDown_rin.h"
#include "catalogue/DropDown_segmento.h"
#include "catalogue/DropDown_serie.h"
#include "platform/controls/Dropdown.h"
#include "platform/controls/ScrollView.h"
#include "product/Elementos.h"
#include "product/FiltrosFichaTecnica.h"
#include "product/Llanta.h"
#include "screens/DetalleTemplates.h"
#include "screens/ScreenHeader.h"
#include "screens/ScreenLayouts.h"
#include "screens/ScreenParts.h"
#include "selector/btn_filtros.h"

using namespace ScreenParts;

namespace {
constexpr Color kTab{249, 164, 49, 128};

// A catalogue drop-down: the control, its component and the binding of its change handler.
// A result card: the product picture over the name band in the brand's colour.
Template resultCard() {
    return {"llanta", [](SceneObject& root) {
                root.size = {280, 360};
                root.add<Image>().color = Color::white();
                auto& card = root.add<Llanta>();
                card.godetalle = DetalleTemplates::panel();
                root.add<Button>().addListener(bind(card, &Llanta::activardetalle));
                SceneObject& picture = place(root, "imgllanta", {0, 28}, {260, 290});
                Image& image = picture.add<Image>();
                image.preserveAspect = true;
                image.raycastTarget = false;
                SceneObject& band = box(root, "bgnombrellanta", {0, -150}, {280, 60}, kGrey);
                band.get<Image>()->raycastTarget = false;
                Label& name = text(root, "nombrellanta", "", {0, -150}, {270, 60}, 22);
                name.bold = true;
                card.nombrellanta = &name;
                card.bgnombrellanta = band.get<Image>();
                card.imgllanta = &image;
            }};
}

// A brand button: white, at full alpha while its brand is the chosen one, which its underline shows.
Image& whiteButton(SceneObject& parent, const std::string& name, const std::string& caption, Vec2 position,
                   Vec2 size, std::function<void()> onClick) {
    Button& pressed =
        button(parent, name, caption, position, size, Color::white(), std::move(onClick), kNavy);
    Image& image = *pressed.obj().get<Image>();
    underlineChoice(pressed, opaqueTint(image), kNavy, kNavy, kNavy);
    return image;
}

std::function<void()> brand(FiltrosFichaTecnica& sheet, int value) {
    Ref<FiltrosFichaTecnica> ref(&sheet);
    return [ref, value] {
        if (FiltrosFichaTecnica* target = ref.get()) target->selecmarca(value);
    };
}

// The brand buttons of both country sets; the controller shows the seller's set.
void brandButtons(SceneObject& filters, FiltrosFichaTecnica& sheet) {
    SceneObject& andean = place(filters, "botones_regionandina", {0, 360}, {600, 70});
    sheet.btn_marcatodas =
        &whiteButton(andean, "btn_marcatodas", "Todas", {-195, 0}, {185, 60}, brand(sheet, 1));
    sheet.btn_marcaveltrano =
        &whiteButton(andean, "btn_marcaveltrano", "Veltrano", {0, 0}, {185, 60}, brand(sheet, 2));
    sheet.btn_marcahalvorn =
        &whiteButton(andean, "btn_marcahalvorn", "Halvorn", {195, 0}, {185, 60}, brand(sheet, 3));
    sheet.botones_regionandina = &andean;

    SceneObject& mexico = place(filters, "botones_mexico", {0, 360}, {600, 70});
    sheet.btn_marcatodas_mexico =
        &whiteButton(mexico, "btn_marcatodas_mexico", "Todas", {-222, 0}, {140, 60}, brand(sheet, 1));
    sheet.btn_marcaveltrano_mexico =
        &whiteButton(mexico, "btn_marcaveltrano_mexico", "Veltrano", {-74, 0}, {140, 60}, brand(sheet, 2));
    sheet.btn_marcahalvorn_mexico =
        &whiteButton(mexico, "btn_marcahalvorn_mexico", "Halvorn", {74, 0}, {140, 60}, brand(sheet, 3));
    sheet.btn_marcatessaro_mexico =
        &whiteButton(mexico, "btn_marcatessaro_mexico", "Tessaro", {222, 0}, {140, 60}, brand(sheet, 4));
    sheet.botones_mexico = &mexico;
}

// The tabs and their panels: size (width, series, rim) and design (segment).
void filterPanels(SceneObject& filters, FiltrosFichaTecnica& sheet) {
    Button& bySize = button(filters, "fil_medida", "Por medida", {-150, 270}, {290, 70}, kTab,
                            bind(sheet, &FiltrosFichaTecnica::activarfiltromedida));
    Button& byDesign = button(filters, "fil_diseno", "Por diseño", {150, 270}, {290, 70}, kTab,
                              bind(sheet, &FiltrosFichaTecnica::activarfiltrodiseno));
    sheet.fil_medida = bySize.obj().get<Image>();
    sheet.fil_diseno = byDesign.obj().get<Image>();
    for (Button* modeTab : {&bySize, &byDesign})
        underlineChoice(*modeTab, opaqueTint(*modeTab->obj().get<Image>()), kNavy, Color::white(), kNavy);

    SceneObject& sizes = place(filters, "filtros_medida", {0, 120}, {600, 200});
    dropDown<DropDown_ancho>(sizes, "DropDown_ancho", {-190, 40}, {180, 56});
    dropDown<DropDown_serie>(sizes, "DropDown_serie", {0, 40}, {180, 56});
    dropDown<DropDown_rin>(sizes, "DropDown_rin", {190, 40}, {180, 56});
    sizes.setActive(false);
    sheet.filtros_medida = &sizes;

    SceneObject& designs = place(filters, "filtros_diseno", {0, 120}, {600, 200});
    dropDown<DropDown_segmento>(designs, "DropDown_segmento", {0, 40});
    designs.setActive(false);
    sheet.filtros_diseno = &designs;
}
} // namespace

void buildFichaTecnicaScreen(SceneObject& root) {
    SceneObject& content = ScreenHeader::addSectionFrame(root, "Ficha técnica");
    SceneObject& group = fill(content, "Grupo");

    // The result grid: a scroll view whose content holds the cards.
    SceneObject& grid = place(group, "Resultados", {0, -50}, {600, 920});
    auto& scroll = grid.add<ScrollView>();
    SceneObject& cards = place(grid, "Contenido_llantas", {0, 0}, {573, 740});
    cards.tag = "contenido_llantas";
    cards.anchor = cards.pivot = {0.5f, 1};
    scroll.content = &cards;
    SceneObject& holder = place(cards, "Llantas", {0, 0}, {0, 0});
    holder.anchor = {0.5f, 1};
    holder.tag = "llantas";

    // The filters panel, opened over the grid by its button and closed by its close control or
    // the search.
    SceneObject& filters = box(group, "Filtros", {0, -50}, {620, 920}, kGrey);
    SceneObject& showFilters = place(group, "btn_filtros", {0, 470}, {0, 0});
    auto& filtersButton = showFilters.add<btn_filtros>();
    filtersButton.filtros = &filters;
    button(group, "btn_mostrarfiltros", "Filtros", {0, 470}, {200, 56}, kNavy,
           bind(filtersButton, &btn_filtros::activarfiltros));

    SceneObject& controller = place(content, "FiltrosFichaTecnica", {0, 0}, {0, 0});
    auto& sheet = controller.add<FiltrosFichaTecnica>();
    sheet.llanta = resultCard();
    brandButtons(filters, sheet);
    filterPanels(filters, sheet);
    button(filters, "btn_cerrarfiltros", "Cerrar", {-155, -360}, {280, 70}, kNavy,
           bind(sheet, &FiltrosFichaTecnica::desactivarfiltros));
    button(filters, "btn_buscar", "Buscar", {155, -360}, {280, 70}, kRed,
           bind(sheet, &FiltrosFichaTecnica::buscar));
    filters.setActive(false);

    // The objects an open detail panel hides, and the panel's holder.
    place(content, "Elementos", {0, 0}, {0, 0}).add<Elementos>().elementos = {&group};
    fill(content, "Detalle").tag = "detalle";
    fill(content, "PDF").tag = "PDF"; // the technical-sheet document preview, over the panel
    addScreenServices(root);
}
