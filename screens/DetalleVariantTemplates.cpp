#include "screens/DetalleVariantTemplates.h"

#include "product/Detalle_ar.h"
#include "product/Detalle_tire.h"
#include "screens/DetallePanelParts.h"
#include "screens/DetalleTemplates.h"
#include "screens/ScreenParts.h"

using namespace ScreenParts;

namespace DetalleVariantTemplates {
namespace {
// The variants' layout: the product detail panel's made wider (626), with sections hanging from
// the content's top-left corner (the panels place them at x 313), larger cells, taller text rows
// and the technical-sheet button at (-5, -540).
constexpr DetallePanelParts::PanelLayout kLayout = [] {
    DetallePanelParts::PanelLayout wider = DetallePanelParts::kDetalleLayout;
    wider.width = 626;
    wider.sectionAnchor = {0, 1};
    wider.scroll = {626, 880};
    wider.utqgCell = {190, 110};
    wider.iconCell = {150, 170};
    wider.technologyCell = {190, 110};
    wider.textRowHeight = 96;
    wider.textHeight = 90;
    wider.textSectionHeight = 100;
    wider.sizeTextWidth = 380;
    wider.addX = 170;
    wider.removeX = 265;
    wider.dropDownSpacing = 200;
    wider.dropDownWidth = 180;
    wider.sheetButton = {-5, -540};
    return wider;
}();

// The body both variants share: background, row templates, name and phrase, the scrolling
// sections with the technical-sheet block, and the tyre view's holder. `quoting` gives the size
// rows their add and remove buttons.
template <class Panel>
void body(SceneObject& root, Panel& panel, std::function<void()> search, std::function<void()> sheet,
          bool quoting) {
    root.size = {kLayout.width, 1000};
    root.add<Image>().color = Color::white();
    DetallePanelParts::rowTemplates(panel, kLayout, quoting);
    Label& name = text(root, "txt_nombre", "", {0, 460}, {500, 40}, 28);
    name.bold = true;
    panel.nombre = &name;
    panel.frase = &text(root, "txt_frase", "", {0, 420}, {500, 36}, 18);
    const auto sections = DetallePanelParts::scrollingSections(root, kLayout);
    DetallePanelParts::technicalSheetBlock(sections.content, panel, kLayout, std::move(search),
                                           std::move(sheet));
    DetallePanelParts::tyreViewHolder(root);
}
} // namespace

Template panelAr() {
    return {"detalle_ar", [](SceneObject& root) {
                auto& panel = root.add<Detalle_ar>();
                panel.PDF = DetalleTemplates::technicalSheet();
                body(root, panel, bind(panel, &Detalle_ar::seleccionar),
                     bind(panel, &Detalle_ar::fgenerarfichatecnica), true);
                SceneObject& logo = place(root, "logo", {-240, 440}, {130, 80});
                auto& logoImage = logo.add<Image>();
                logoImage.preserveAspect = true;
                panel.logo = &logoImage;
                button(root, "btn_cerrar", "X", {280, 440}, {60, 60}, kNavy,
                       bind(panel, &Detalle_ar::desactivardetalle));
                panel.respuesta = &text(root, "txt_respuesta", "", {0, -485}, {600, 24}, 14, kNavy);
            }};
}

Template panelTire() {
    return {"detalle_tire", [](SceneObject& root) {
                auto& panel = root.add<Detalle_tire>();
                body(root, panel, bind(panel, &Detalle_tire::seleccionar), {}, false);
                panel.packagedObject = [](const std::string& name) {
                    return DetalleTemplates::model3d(name);
                };
                button(root, "btn_cerrar", "X", {280, 440}, {60, 60}, kNavy,
                       bind(panel, &Detalle_tire::desactivardetalle));
            }};
}
} // namespace DetalleVariantTemplates
