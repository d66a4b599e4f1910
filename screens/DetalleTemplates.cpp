#include "screens/DetalleTemplates.h"

#include "platform/core/Files.h"
#include "platform/core/Folders.h"
#include "platform/pictures/ImageDecoder.h"
#include "product/Detalle.h"
#include "product/DetalleSections.h"
#include "product/Rotate.h"
#include "product/Rotate2D.h"
#include "product/Rotate_auto.h"
#include "product/Scroll_detalle.h"
#include "quotation/PDF.h"
#include "screens/DetallePanelParts.h"
#include "screens/ScreenParts.h"
#include "screens/ScreenWiring.h"
#include "selector/ContentPictures.h"

using namespace ScreenParts;

namespace DetalleTemplates {
namespace {

// A packaged resource picture ("images/toogle_on" is images/toogle_on.png of the package folder),
// or a package file named with its extension; empty when neither is readable.
Sprite packagedPicture(const std::string& resource) {
    auto picture = ContentPictures::packaged(resource);
    if (!picture)
        if (const auto path = Files::confined(Folders::package(), resource); path && Files::isFile(*path))
            if (const auto bytes = Files::readBytes(*path)) picture = ImageDecoder::decode(*bytes, resource);
    if (!picture) return nullptr;
    return std::make_shared<const Texture>(std::move(*picture));
}

// A detail panel hands its product and the article codes of its chosen size to the document.
void handOverToSheet(SceneObject& document, const SheetHandOver& handed) {
    PDF* sheet = document.get<PDF>();
    if (sheet == nullptr) return;
    writeHandOver(*sheet, handed.product);
    sheet->product_codigo = handed.product_codigo;
}

void titleBar(SceneObject& root, Detalle& panel) {
    SceneObject& bar = box(root, "background_tit", {0, 440}, {620, 100}, Color::clear());
    panel.background_tit = bar.get<Image>();
    SceneObject& logo = place(bar, "logo", {-235, 0}, {130, 80});
    auto& logoImage = logo.add<Image>();
    logoImage.preserveAspect = true;
    panel.logo = &logoImage;
    // The name and the phrase end 10 short of the turntable toggle on their right.
    Label& name = text(bar, "txt_nombre", "", {7.5f, 16}, {275, 40}, 28, Color::black(), Label::Align::Left);
    name.bold = true;
    panel.nombre = &name;
    panel.frase = &text(bar, "txt_frase", "", {7.5f, -22}, {275, 36}, 18, Color::black(), Label::Align::Left);
    // Navy until the brand's colours dress it, so that a panel of no known brand still shows it.
    Button& close =
        button(bar, "btn_cerrar", "X", {270, 0}, {60, 60}, kNavy, bind(panel, &Detalle::desactivardetalle));
    close.obj().setParent(&root); // a direct child of the panel, placed over the bar
    close.obj().position = {270, 440, 0};
}

// The turntable toggle: its "off" picture, tinted by the toggle, with the "on" picture over it
// while the turntable shows; its caption under it takes the brand's text colour.
void turntableToggle(SceneObject& root, SceneObject& scroll) {
    SceneObject& toggle = place(root, "toggle_llanta", {190, 440}, {70, 60});
    auto& image = toggle.add<Image>();
    image.sprite = packagedPicture("images/toogle_off");
    image.preserveAspect = true;
    SceneObject& on = place(toggle, "img_activo", {0, 0}, {70, 60});
    on.add<Image>().sprite = packagedPicture("images/toogle_on");
    on.get<Image>()->preserveAspect = true;
    on.get<Image>()->raycastTarget = false;
    auto& view = toggle.add<Scroll_detalle>();
    view.scrollview = &scroll;
    view.imagescrollview = &image;
    toggle.add<Button>().addListener(bind(view, &Scroll_detalle::activarscrollview));
    auto& mark = toggle.add<SelectionMark>();
    Ref<Scroll_detalle> shown(&view);
    mark.chosen = [shown] { return shown && shown->selecscrollview; };
    mark.mark = &on;
    text(root, "txt_toggle_llanta", "360°", {190, 400}, {64, 20}, 14, kNavy).bold = true;
}
} // namespace

Template panel() {
    return {"detalle_producto", [](SceneObject& root) {
                root.size = {620, 1000};
                root.add<Image>().color = Color::white();
                auto& panel = root.add<Detalle>();
                panel.PDF = technicalSheet();
                panel.img_rotate2D = DetalleTemplates::turntable();
                DetallePanelParts::rowTemplates(panel, DetallePanelParts::kDetalleLayout, true);
                titleBar(root, panel);
                const auto sections =
                    DetallePanelParts::scrollingSections(root, DetallePanelParts::kDetalleLayout);
                DetallePanelParts::technicalSheetBlock(
                    sections.content, panel, DetallePanelParts::kDetalleLayout,
                    bind(panel, &Detalle::seleccionar), bind(panel, &Detalle::fgenerarfichatecnica));
                DetallePanelParts::tyreViewHolder(root);
                turntableToggle(root, sections.scroll);
                // The cache state: a small grey note in the panel's lower right corner.
                Label& status = text(root, "txt_respuesta", "", {150, -488}, {300, 18}, 12,
                                     {130, 136, 148, 255}, Label::Align::Right);
                panel.respuesta = &status;
            }};
}

// The technical-sheet document's preview: the product's name, phrase and brand logo over the
// screen while the document is built, and the hidden text its lists are measured in.
Template technicalSheet() {
    DetalleSections::handOverToDocument.set(ScreenWiring::badge(), &handOverToSheet);
    return {"pdf_ficha_tecnica", [](SceneObject& root) {
                root.size = {620, 400};
                root.add<Image>().color = Color::white();
                auto& sheet = root.add<PDF>();
                SceneObject& logo = place(root, "logo", {0, 110}, {200, 120});
                auto& logoImage = logo.add<Image>();
                logoImage.preserveAspect = true;
                sheet.logo = &logoImage;
                Label& name = text(root, "nombre", "", {0, 10}, {560, 50}, 32);
                name.bold = true;
                sheet.nombre = &name;
                sheet.frase = &text(root, "frase", "", {0, -45}, {560, 40}, 22);
                text(root, "txt_generando", "Generando ficha técnica...", {0, -130}, {560, 36}, 20, kNavy);
                Label& measure =
                    text(root, "cara_bene", "", {0, 0}, {560, 0}, 12, Color::black(), Label::Align::Left);
                measure.obj().setActive(false);
                sheet.cara_bene = &measure;
            }};
}

Template turntable() {
    return {"llantas2D/img_rotate2D", [](SceneObject& root) {
                root.size = {500, 500};
                auto& image = root.add<Image>();
                image.preserveAspect = true;
                root.add<Rotate2D>().img = &image;
            }};
}

Template model3d(const std::string& picture, bool twoAxes) {
    return {"modelo3d", [picture, twoAxes](SceneObject& root) {
                root.size = {400, 400};
                auto& image = root.add<Image>();
                image.sprite = packagedPicture(picture);
                image.preserveAspect = true;
                if (twoAxes)
                    root.add<Rotate>();
                else
                    root.add<Rotate_auto>();
            }};
}
} // namespace DetalleTemplates
