#pragma once
#include "catalogue/DropDown_ancho_detalle.h"
#include "catalogue/DropDown_rin_detalle.h"
#include "catalogue/DropDown_serie_detalle.h"
#include "platform/core/Geometry.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "product/Item_beneficio.h"
#include "product/Item_caracteristica.h"

#include <functional>
#include <string>

// The layout pieces the three detail panels share: the row templates, the scrolling sections and
// the technical-sheet block, sized by the panel's PanelLayout.
namespace DetallePanelParts {
// The sizes that set one panel's layout apart.
struct PanelLayout {
    float width;        // the content, its sections and the technical-sheet block
    Vec2 sectionAnchor; // the point of the content a section hangs from
    Vec2 scroll;        // the scroll view's size
    Vec2 utqgCell, iconCell, technologyCell;
    float textRowHeight, textHeight;      // a characteristic or benefit row and its text
    float textSectionHeight;              // the characteristics' and benefits' starting height
    float sizeTextWidth, addX, removeX;   // a size result row's text, add and remove buttons
    float dropDownSpacing, dropDownWidth; // the three detail drop-downs
    Vec2 sheetButton;                     // the technical-sheet button before any row
};

// The product detail panel's sizes.
inline constexpr PanelLayout kDetalleLayout{
    .width = 576,
    .sectionAnchor = {0.5f, 1},
    .scroll = {600, 880},
    .utqgCell = {170, 100}, // 145 apart: room for a label between rows
    .iconCell = {130, 148},
    .technologyCell = {170, 96},
    .textRowHeight = 40,
    .textHeight = 40,
    .textSectionHeight = 75,
    .sizeTextWidth = 360,
    .addX = 160,
    .removeX = 250,
    .dropDownSpacing = 185,
    .dropDownWidth = 170,
    .sheetButton = {-10, -500}};

// A child hanging from the top edge of its parent: y counts down from that edge.
SceneObject& fromTop(SceneObject& object);

// The row templates of the sections and of the size results; `quoting` gives the size rows their
// add and remove buttons.
Template utqgCell(const PanelLayout& layout);
Template pictureCell(const std::string& name, Vec2 size, bool video);
Template characteristicRow(const PanelLayout& layout);
Template benefitRow(const PanelLayout& layout);
Template sizeRow(const PanelLayout& layout, bool quoting);

template <class Panel> void rowTemplates(Panel& panel, const PanelLayout& layout, bool quoting) {
    panel.itemUTQG = utqgCell(layout);
    panel.itemIcono = pictureCell("item_icono", layout.iconCell, false);
    panel.itemTecnologia = pictureCell("item_tecnologia", layout.technologyCell, true);
    panel.itemCaracteristica = characteristicRow(layout);
    panel.itemBeneficio = benefitRow(layout);
    panel.itemResultado = sizeRow(layout, quoting);
}

// The scroll view "scroll_detalle" at (0, -50) with the content tagged "contenido_detalle" and its
// five section holders; returns the scroll view's object and the content.
struct Sections {
    SceneObject& scroll;
    SceneObject& content;
};
Sections scrollingSections(SceneObject& root, const PanelLayout& layout);

// The technical-sheet block tagged "ficha_tecnica" at the foot of the content: its title, the
// three detail drop-downs, the search button "btn_seleccionar", the holder tagged "resultados"
// and the technical-sheet button tagged "btn_generarfichatecnica".
struct Block {
    DropDown_ancho_detalle& ancho;
    DropDown_serie_detalle& serie;
    DropDown_rin_detalle& rin;
};
Block technicalSheetBlock(SceneObject& content, const PanelLayout& layout, std::function<void()> search,
                          std::function<void()> sheet);

template <class Panel>
void technicalSheetBlock(SceneObject& content, Panel& panel, const PanelLayout& layout,
                         std::function<void()> search, std::function<void()> sheet) {
    const Block block = technicalSheetBlock(content, layout, std::move(search), std::move(sheet));
    panel.dropdown_ancho = &block.ancho;
    panel.dropdown_serie = &block.serie;
    panel.dropdown_rin = &block.rin;
}

// The holder tagged "modelado3d" of the panel's tyre view, over the scrolling sections.
SceneObject& tyreViewHolder(SceneObject& root);
} // namespace DetallePanelParts
