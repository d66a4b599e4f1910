#include "screens/DetalleVariantTemplates.h"

#include "platform/ScrollView.h"
#include "product/Detalle_ar.h"
#include "product/Detalle_tire.h"
#include "product/Item_UTQG.h"
#include "product/Item_beneficio.h"
#include "product/Item_caracteristica.h"
#include "product/Item_icono.h"
#include "product/Item_resultado.h"
#include "product/Item_tecnologia.h"
#include "product/ViewVideo.h"
#include "screens/DetalleTemplates.h"
#include "screens/ScreenParts.h"

using namespace ScreenParts;

namespace DetalleVariantTemplates {
namespace {
constexpr Vec2 kTop{0.5f, 1};
constexpr float kWidth = 626;

SceneObject& fromTop(SceneObject& object) {
    object.anchor = kTop;
    return object;
}

SceneObject& section(SceneObject& content, const std::string& tag, float height) {
    SceneObject& holder = place(content, tag, {0, 0}, {kWidth, height});
    holder.anchor = {0, 1};
    holder.pivot = kTop;
    holder.tag = tag;
    return holder;
}

void sectionTitle(SceneObject& holder, const std::string& caption) {
    SceneObject& bar = fromTop(box(holder, "titulo", {0, -22}, {kWidth, 36}, kGrey));
    text(bar, "txt_titulo", caption, {0, 0}, {kWidth - 20, 36}, 22).bold = true;
}

Template utqgCell() {
    return {"item_utqg", [](SceneObject& root) {
                fromTop(root).size = {190, 110};
                root.add<Image>().color = kGrey;
                auto& item = root.add<Item_UTQG>();
                item.nombre = &text(root, "txt_nombre", "", {0, 28}, {186, 30}, 16);
                item.valor = &text(root, "txt_valor", "", {0, -14}, {186, 50}, 36);
            }};
}

Template pictureCell(const std::string& name, Vec2 size, bool video) {
    return {name, [size, video](SceneObject& root) {
                fromTop(root).size = size;
                auto& image = root.add<Image>();
                image.preserveAspect = true;
                if (video) {
                    root.add<Item_tecnologia>().imagen = &image;
                    auto& player = root.add<ViewVideo>();
                    root.add<Button>().addListener(bind(player, &ViewVideo::verVideo));
                } else {
                    root.add<Item_icono>().imagen = &image;
                }
            }};
}

template <class Row> Template textRow(const std::string& name, Ref<Label> Row::*field) {
    return {name, [field](SceneObject& root) {
                fromTop(root).size = {kWidth - 10, 96};
                root.add<Image>().color = Color::white();
                root.add<Row>().*field =
                    &text(root, "txt", "", {0, 0}, {kWidth - 40, 90}, 20, Color::black(), Label::Align::Left);
            }};
}

Template sizeRow(bool quoting) {
    return {"item_resultado", [quoting](SceneObject& root) {
                fromTop(root).size = {kWidth - 16, 64};
                root.add<Image>().color = kGrey;
                auto& item = root.add<Item_resultado>();
                item.resultado =
                    &text(root, "txt_resultado", "", {-90, 0}, {380, 60}, 22, kNavy, Label::Align::Left);
                if (!quoting) return;
                item.btn_agregarcotizador =
                    &button(root, "btn_agregarcotizador", "Agregar", {170, 0}, {130, 48}, kNavy, {});
                button(root, "btn_borrar", "X", {265, 0}, {44, 44}, kRed, {});
            }};
}

// The panel's body shared by both variants; `search` is bound to the "Buscar" button and
// `sheet` to the technical-sheet button; `quoting` gives the size rows their add and remove
// buttons.
template <class Panel>
void body(SceneObject& root, Panel& panel, std::function<void()> search, std::function<void()> sheet,
          bool quoting) {
    root.size = {kWidth, 1000};
    root.add<Image>().color = Color::white();
    panel.itemUTQG = utqgCell();
    panel.itemIcono = pictureCell("item_icono", {150, 170}, false);
    panel.itemTecnologia = pictureCell("item_tecnologia", {190, 110}, true);
    panel.itemCaracteristica = textRow("item_caracteristica", &Item_caracteristica::caracteristica);
    panel.itemBeneficio = textRow("item_beneficio", &Item_beneficio::beneficio);
    panel.itemResultado = sizeRow(quoting);
    Label& name = text(root, "txt_nombre", "", {0, 460}, {500, 40}, 28);
    name.bold = true;
    panel.nombre = &name;
    panel.frase = &text(root, "txt_frase", "", {0, 420}, {500, 36}, 18);

    SceneObject& scroll = place(root, "scroll_detalle", {0, -50}, {kWidth, 880});
    auto& view = scroll.add<ScrollView>();
    SceneObject& content = place(scroll, "contenido_detalle", {0, 0}, {kWidth, 880});
    content.anchor = content.pivot = kTop;
    content.tag = "contenido_detalle";
    view.content = &content;
    section(content, "UTQG", 0);
    section(content, "iconos", 200);
    sectionTitle(section(content, "tecnologias", 230), "Tecnologías");
    sectionTitle(section(content, "caracteristicas", 100), "Características");
    sectionTitle(section(content, "beneficios", 100), "Beneficios");

    SceneObject& block = section(content, "ficha_tecnica", 650);
    fromTop(text(block, "txt_fichatecnica", "Ficha técnica", {0, -24}, {kWidth, 40}, 24).obj());
    const auto dropDown = [&block]<class D>(Ref<D>& field, const std::string& objectName, float x) {
        field = &attachDropDown<D>(fromTop(
            box(block, objectName, {x, -80}, {180, 56}, Color::white(), Image::Shape::RoundedRectangle)));
    };
    dropDown(panel.dropdown_ancho, "DropDown_ancho_detalle", -200);
    dropDown(panel.dropdown_serie, "DropDown_serie_detalle", 0);
    dropDown(panel.dropdown_rin, "DropDown_rin_detalle", 200);
    fromTop(button(block, "btn_seleccionar", "Buscar", {0, -160}, {300, 56}, kNavy, std::move(search)).obj());
    SceneObject& rows = fromTop(place(block, "resultados", {0, -230}, {kWidth, 0}));
    rows.pivot = kTop;
    rows.tag = "resultados";
    SceneObject& button_ = fromTop(button(block, "btn_generarfichatecnica", "Generar ficha técnica",
                                          {-5, -540}, {320, 60}, kRed, std::move(sheet))
                                       .obj());
    button_.tag = "btn_generarfichatecnica";

    SceneObject& models = place(root, "modelado3d", {0, -50}, {600, 880});
    models.tag = "modelado3d";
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
                button(root, "btn_cerrar", "X", {280, 440}, {60, 60}, Color::clear(),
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
                button(root, "btn_cerrar", "X", {280, 440}, {60, 60}, Color::clear(),
                       bind(panel, &Detalle_tire::desactivardetalle));
            }};
}
} // namespace DetalleVariantTemplates
