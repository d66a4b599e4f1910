#include "screens/DetalleTemplates.h"

#include "catalogue/DropDown_ancho_detalle.h"
#include "catalogue/DropDown_rin_detalle.h"
#include "catalogue/DropDown_serie_detalle.h"
#include "platform/Dropdown.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/ImageDecoder.h"
#include "platform/ScrollView.h"
#include "product/Detalle.h"
#include "product/DetalleSections.h"
#include "product/Item_UTQG.h"
#include "product/Item_beneficio.h"
#include "product/Item_caracteristica.h"
#include "product/Item_icono.h"
#include "product/Item_resultado.h"
#include "product/Item_tecnologia.h"
#include "product/Rotate.h"
#include "product/Rotate2D.h"
#include "product/Rotate_auto.h"
#include "product/Scroll_detalle.h"
#include "product/ViewVideo.h"
#include "quotation/PDF.h"
#include "screens/ScreenParts.h"
#include "selector/ContentPictures.h"

using namespace ScreenParts;

namespace DetalleTemplates {
namespace {
constexpr Vec2 kTop{0.5f, 1};
constexpr float kContentWidth = 576;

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

// A child hanging from the top edge of its parent: y counts down from that edge.
SceneObject& fromTop(SceneObject& object) {
    object.anchor = kTop;
    return object;
}

SceneObject& section(SceneObject& content, const std::string& tag, float height) {
    SceneObject& holder = place(content, tag, {0, 0}, {kContentWidth, height});
    holder.anchor = holder.pivot = kTop;
    holder.tag = tag;
    return holder;
}

void sectionTitle(SceneObject& holder, const std::string& caption) {
    SceneObject& bar = fromTop(box(holder, "titulo", {0, -22}, {kContentWidth, 36}, kGrey));
    text(bar, "txt_titulo", caption, {0, 0}, {kContentWidth - 20, 36}, 22).bold = true;
}

Template utqgCell() {
    return {"item_utqg", [](SceneObject& root) {
                fromTop(root).size = {170, 100}; // rows are 145 apart: room for a 40-high label between them
                root.add<Image>().color = kGrey;
                auto& item = root.add<Item_UTQG>();
                item.nombre = &text(root, "txt_nombre", "", {0, 28}, {166, 30}, 16);
                Label& value = text(root, "txt_valor", "", {0, -14}, {166, 50}, 36);
                value.bold = true;
                item.valor = &value;
            }};
}

Template iconCell() {
    return {"item_icono", [](SceneObject& root) {
                fromTop(root).size = {130, 148};
                auto& image = root.add<Image>();
                image.preserveAspect = true;
                root.add<Item_icono>().imagen = &image;
            }};
}

Template technologyCell() {
    return {"item_tecnologia", [](SceneObject& root) {
                fromTop(root).size = {170, 96};
                auto& image = root.add<Image>();
                image.preserveAspect = true;
                root.add<Item_tecnologia>().imagen = &image;
                auto& video = root.add<ViewVideo>();
                root.add<Button>().addListener(bind(video, &ViewVideo::verVideo));
            }};
}

template <class Row> Template textRow(const std::string& name, Ref<Label> Row::*field) {
    return {name, [field](SceneObject& root) {
                fromTop(root).size = {kContentWidth - 10, 40};
                root.add<Image>().color = Color::white();
                Label& line = text(root, "txt", "", {0, 0}, {kContentWidth - 40, 40}, 20, Color::black(),
                                   Label::Align::Left);
                root.add<Row>().*field = &line;
            }};
}

Template sizeRow() {
    return {"item_resultado", [](SceneObject& root) {
                fromTop(root).size = {kContentWidth - 16, 64};
                root.add<Image>().color = kGrey;
                auto& item = root.add<Item_resultado>();
                item.resultado =
                    &text(root, "txt_resultado", "", {-90, 0}, {360, 60}, 22, kNavy, Label::Align::Left);
                item.btn_agregarcotizador =
                    &button(root, "btn_agregarcotizador", "Agregar", {160, 0}, {130, 48}, kNavy, {});
                button(root, "btn_borrar", "X", {250, 0}, {44, 44}, kRed, {});
            }};
}

template <class D>
D& detailDropDown(SceneObject& parent, const std::string& name, Vec2 position, Ref<D> Detalle::*field,
                  Detalle& panel) {
    auto& dropdown = attachDropDown<D>(
        fromTop(box(parent, name, position, {170, 56}, Color::white(), Image::Shape::RoundedRectangle)));
    panel.*field = &dropdown;
    return dropdown;
}

void technicalSheetBlock(SceneObject& content, Detalle& panel) {
    SceneObject& block = section(content, "ficha_tecnica", 650);
    fromTop(text(block, "txt_fichatecnica", "Ficha técnica", {0, -24}, {kContentWidth, 40}, 24).obj());
    detailDropDown(block, "DropDown_ancho_detalle", {-185, -80}, &Detalle::dropdown_ancho, panel);
    detailDropDown(block, "DropDown_serie_detalle", {0, -80}, &Detalle::dropdown_serie, panel);
    detailDropDown(block, "DropDown_rin_detalle", {185, -80}, &Detalle::dropdown_rin, panel);
    fromTop(button(block, "btn_seleccionar", "Buscar", {0, -160}, {300, 56}, kNavy,
                   bind(panel, &Detalle::seleccionar))
                .obj());
    SceneObject& rows = fromTop(place(block, "resultados", {0, -230}, {kContentWidth, 0}));
    rows.pivot = kTop;
    rows.tag = "resultados";
    SceneObject& sheet =
        fromTop(button(block, "btn_generarfichatecnica", "Generar ficha técnica", {-10, -500}, {320, 60},
                       kRed, bind(panel, &Detalle::fgenerarfichatecnica))
                    .obj());
    sheet.tag = "btn_generarfichatecnica";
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
    Label& name = text(bar, "txt_nombre", "", {20, 16}, {300, 40}, 28, Color::black(), Label::Align::Left);
    name.bold = true;
    panel.nombre = &name;
    panel.frase = &text(bar, "txt_frase", "", {20, -22}, {300, 36}, 18, Color::black(), Label::Align::Left);
    Button& close = button(bar, "btn_cerrar", "X", {270, 0}, {60, 60}, Color::clear(),
                           bind(panel, &Detalle::desactivardetalle));
    close.obj().setParent(&root); // a direct child of the panel, placed over the bar
    close.obj().position = {270, 440, 0};
}

void turntableToggle(SceneObject& root, SceneObject& scroll) {
    SceneObject& toggle = place(root, "toggle_llanta", {190, 440}, {70, 60});
    auto& image = toggle.add<Image>();
    image.sprite = packagedPicture("images/toogle_on");
    image.preserveAspect = true;
    auto& view = toggle.add<Scroll_detalle>();
    view.scrollview = &scroll;
    view.imagescrollview = &image;
    toggle.add<Button>().addListener(bind(view, &Scroll_detalle::activarscrollview));
    text(root, "txt_toggle_llanta", "360°", {190, 404}, {64, 20}, 14, kNavy).bold = true;
}
} // namespace

Template panel() {
    return {"detalle_producto", [](SceneObject& root) {
                root.size = {620, 1000};
                root.add<Image>().color = Color::white();
                auto& panel = root.add<Detalle>();
                panel.PDF = technicalSheet();
                panel.img_rotate2D = DetalleTemplates::turntable();
                panel.itemUTQG = utqgCell();
                panel.itemIcono = iconCell();
                panel.itemTecnologia = technologyCell();
                panel.itemCaracteristica =
                    textRow("item_caracteristica", &Item_caracteristica::caracteristica);
                panel.itemBeneficio = textRow("item_beneficio", &Item_beneficio::beneficio);
                panel.itemResultado = sizeRow();
                titleBar(root, panel);

                SceneObject& scroll = place(root, "scroll_detalle", {0, -50}, {600, 880});
                auto& view = scroll.add<ScrollView>();
                SceneObject& content = place(scroll, "contenido_detalle", {0, 0}, {kContentWidth, 880});
                content.anchor = content.pivot = kTop;
                content.tag = "contenido_detalle";
                view.content = &content;
                section(content, "UTQG", 0);
                section(content, "iconos", 200);
                sectionTitle(section(content, "tecnologias", 230), "Tecnologías");
                sectionTitle(section(content, "caracteristicas", 75), "Características");
                sectionTitle(section(content, "beneficios", 75), "Beneficios");
                technicalSheetBlock(content, panel);

                SceneObject& turntables = place(root, "modelado3d", {0, -50}, {600, 880});
                turntables.tag = "modelado3d";
                turntableToggle(root, scroll);
                // The cache state: a small grey note in the panel's lower right corner.
                Label& status = text(root, "txt_respuesta", "", {150, -488}, {300, 18}, 12,
                                     {130, 136, 148, 255}, Label::Align::Right);
                panel.respuesta = &status;
            }};
}

// The technical-sheet document's preview: the product's name, phrase and brand logo over the
// screen while the document is built, and the hidden text its lists are measured in.
Template technicalSheet() {
    DetalleSections::handOverToDocument = &handOverToSheet;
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
