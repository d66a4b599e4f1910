/*
 * Builds the row templates and fixed sections of a detail panel, taking most sizes from the
 * PanelLayout passed in. Functions that return a Template only describe a row: their lambda fills
 * the root object when the template is built, and stores the labels or images to be filled later
 * in the row's component. The others add objects to a given parent at once. scrollingSections has
 * to run first, since the content it returns is the parent that technicalSheetBlock needs. No
 * state is kept here between calls; the holders carry tags by which they can be told apart.
 */
#include "screens/DetallePanelParts.h"

#include "platform/controls/Button.h"
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "platform/controls/ScrollView.h"
#include "product/Item_UTQG.h"
#include "product/Item_icono.h"
#include "product/Item_resultado.h"
#include "product/Item_tecnologia.h"
#include "product/ViewVideo.h"
#include "screens/ScreenParts.h"

using namespace ScreenParts;

namespace DetallePanelParts {
namespace {
// The middle of the top edge, used both as an anchor, a point of the parent, and as a pivot, a
// point of the object itself.
constexpr Vec2 kTop{0.5f, 1};

// The pivot on the top edge keeps a holder's top in place when its height changes, so it grows
// downwards. Each holder is created at 0, 0; the order of the calls does not stack them.
SceneObject& section(SceneObject& content, const PanelLayout& layout, const std::string& tag, float height) {
    SceneObject& holder = place(content, tag, {0, 0}, {layout.width, height});
    holder.anchor = layout.sectionAnchor;
    holder.pivot = kTop;
    holder.tag = tag;
    return holder;
}

void sectionTitle(SceneObject& holder, const PanelLayout& layout, const std::string& caption) {
    // Centred 22 below the top and 36 high, the bar covers 4 to 40, so a section's rows have to
    // begin below 40. A 75-high section has 35 left under it.
    SceneObject& bar = fromTop(box(holder, "titulo", {0, -22}, {layout.width, 36}, kGrey));
    text(bar, "txt_titulo", caption, {0, 0}, {layout.width - 20, 36}, 22).bold = true;
}

// Row is deduced from the member pointer, so one function serves each row type that has a Ref to a
// Label.
template <class Row>
Template textRow(const std::string& name, Ref<Label> Row::*field, const PanelLayout& layout) {
    // The layout is captured by value, so the template can still be built after the caller's
    // layout is gone.
    return {name, [field, layout](SceneObject& root) {
                fromTop(root).size = {layout.width - 10, layout.textRowHeight};
                root.add<Image>().color = Color::white();
                root.add<Row>().*field =
                    &text(root, "txt", "", {0, 0}, {layout.width - 40, layout.textHeight}, 20, Color::black(),
                          Label::Align::Left);
            }};
}
} // namespace

// Changes the anchor alone: pivot and position stay, so the y given to place or box is now
// measured from the parent's top edge to the object's pivot. Returns the same object so that calls
// can be nested.
SceneObject& fromTop(SceneObject& object) {
    object.anchor = kTop;
    return object;
}

Template utqgCell(const PanelLayout& layout) {
    const Vec2 size = layout.utqgCell;
    return {"item_utqg", [size](SceneObject& root) {
                fromTop(root).size = size;
                root.add<Image>().color = kGrey;
                auto& item = root.add<Item_UTQG>();
                // The offsets are fixed while the cell size comes from the layout. The name covers
                // 13 to 43 above the middle and the value -39 to 11, so a cell less than 86 high
                // would let the name stick out.
                item.nombre = &text(root, "txt_nombre", "", {0, 28}, {size.x - 4, 30}, 16);
                Label& value = text(root, "txt_valor", "", {0, -14}, {size.x - 4, 50}, 36);
                value.bold = true;
                item.valor = &value;
            }};
}

Template pictureCell(const std::string& name, Vec2 size, bool video) {
    return {name, [size, video](SceneObject& root) {
                fromTop(root).size = size;
                auto& image = root.add<Image>();
                image.preserveAspect = true;
                // The flag decides the component as well as the behaviour: a video cell gets an
                // Item_tecnologia and a button that calls its own ViewVideo, any other cell an
                // Item_icono and no button.
                if (video) {
                    root.add<Item_tecnologia>().imagen = &image;
                    auto& player = root.add<ViewVideo>();
                    root.add<Button>().addListener(bind(player, &ViewVideo::verVideo));
                } else {
                    root.add<Item_icono>().imagen = &image;
                }
            }};
}

Template characteristicRow(const PanelLayout& layout) {
    return textRow("item_caracteristica", &Item_caracteristica::caracteristica, layout);
}

Template benefitRow(const PanelLayout& layout) {
    return textRow("item_beneficio", &Item_beneficio::beneficio, layout);
}

Template sizeRow(const PanelLayout& layout, bool quoting) {
    return {"item_resultado", [layout, quoting](SceneObject& root) {
                fromTop(root).size = {layout.width - 16, 64};
                root.add<Image>().color = kGrey;
                auto& item = root.add<Item_resultado>();
                // With kDetalleLayout the row is 560 wide, from -280 to 280. The text covers -270
                // to 90, the add button 95 to 225 and the remove button 228 to 272, so widening
                // one means moving the others.
                item.resultado = &text(root, "txt_resultado", "", {-90, 0}, {layout.sizeTextWidth, 60}, 22,
                                       kNavy, Label::Align::Left);
                // Without quoting the row ends here, and btn_agregarcotizador keeps its initial
                // value; code that uses it must allow for that.
                if (!quoting) return;
                item.btn_agregarcotizador =
                    &button(root, "btn_agregarcotizador", "Agregar", {layout.addX, 0}, {130, 48}, kNavy, {});
                button(root, "btn_borrar", "X", {layout.removeX, 0}, {44, 44}, kRed, {});
            }};
}

Sections scrollingSections(SceneObject& root, const PanelLayout& layout) {
    SceneObject& scroll = place(root, "scroll_detalle", {0, -50}, layout.scroll);
    auto& view = scroll.add<ScrollView>();
    SceneObject& content = place(scroll, "contenido_detalle", {0, 0}, {layout.width, 880});
    // Anchor and pivot together line the content's top up with the top of the scroll view, so a
    // change of height moves only the bottom edge.
    content.anchor = content.pivot = kTop;
    content.tag = "contenido_detalle";
    view.content = &content;
    section(content, layout, "UTQG", 0);
    section(content, layout, "iconos", 200);
    sectionTitle(section(content, layout, "tecnologias", 230), layout, "Tecnologías");
    sectionTitle(section(content, layout, "caracteristicas", layout.textSectionHeight), layout,
                 "Características");
    sectionTitle(section(content, layout, "beneficios", layout.textSectionHeight), layout, "Beneficios");
    return {scroll, content};
}

Block technicalSheetBlock(SceneObject& content, const PanelLayout& layout, std::function<void()> search,
                          std::function<void()> sheet) {
    SceneObject& block = section(content, layout, "ficha_tecnica", 650);
    fromTop(text(block, "txt_fichatecnica", "Ficha técnica", {0, -24}, {layout.width, 40}, 24).obj());
    // The type D cannot be deduced from the arguments, which is why the calls below spell out
    // operator() with the drop-down's class.
    const auto dropDown = [&]<class D>(const std::string& name, float x) -> D& {
        return attachDropDown<D>(fromTop(box(block, name, {x, -80}, {layout.dropDownWidth, 56},
                                             Color::white(), Image::Shape::RoundedRectangle)));
    };
    const float step = layout.dropDownSpacing;
    // Block holds references, so all three drop-downs must be made in its initialiser. Braces
    // evaluate left to right, in the order of its members. With a spacing of 185 and a width of
    // 170 the gaps are 15.
    Block made{dropDown.operator()<DropDown_ancho_detalle>("DropDown_ancho_detalle", -step),
               dropDown.operator()<DropDown_serie_detalle>("DropDown_serie_detalle", 0),
               dropDown.operator()<DropDown_rin_detalle>("DropDown_rin_detalle", step)};
    fromTop(button(block, "btn_seleccionar", "Buscar", {0, -160}, {300, 56}, kNavy, std::move(search)).obj());
    SceneObject& rows = fromTop(place(block, "resultados", {0, -230}, {layout.width, 0}));
    // The holder starts with no height, and the top pivot keeps its upper edge at -230, below the
    // search button that ends at -188.
    rows.pivot = kTop;
    rows.tag = "resultados";
    SceneObject& sheetButton = fromTop(button(block, "btn_generarfichatecnica", "Generar ficha técnica",
                                              layout.sheetButton, {320, 60}, kRed, std::move(sheet))
                                           .obj());
    sheetButton.tag = "btn_generarfichatecnica";
    return made;
}

SceneObject& tyreViewHolder(SceneObject& root) {
    // Position and size repeat those of the scroll view under kDetalleLayout but are written out
    // here, so a change to that layout's scroll size has to be made here too.
    SceneObject& holder = place(root, "modelado3d", {0, -50}, {600, 880});
    holder.tag = "modelado3d";
    return holder;
}
} // namespace DetallePanelParts
