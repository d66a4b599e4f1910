/*
 * Carries a detail panel from its cloning to its removal, leaving the building to DetalleBuilder
 * and the size rows to DetalleSizeList. The hand-over fields must be in place before start(),
 * which styles and fills the panel from them. Elementos::toggleCurrent() runs once on opening and
 * once on closing, so the two calls have to stay paired.
 */
#include "product/Detalle.h"

#include "catalogue/Brands.h"
#include "catalogue/Globals.h"
#include "catalogue/ScreenControllers.h"
#include "platform/core/Log.h"
#include "platform/engine/AssetCache.h"
#include "platform/engine/Engine.h"
#include "product/DetalleBuilder.h"
#include "product/Elementos.h"

Detalle* Detalle::open(const Template& panel, const ProductHandOver& product) {
    SceneObject* holder = engine().findWithTag("detalle");
    if (!panel || holder == nullptr) return nullptr;
    SceneObject& made = engine().clone(panel, *holder);
    handOver(made, product);
    // Toggled only once the clone exists, so a failed open leaves the screen's elements as they
    // were.
    Elementos::toggleCurrent();
    return made.get<Detalle>();
}

void Detalle::handOver(SceneObject& panel, const ProductHandOver& product) {
    Detalle* detail = panel.get<Detalle>();
    if (detail != nullptr) writeHandOver(*detail, product);
}

void Detalle::start() {
    _instance = this;
    ScreenControllers::detalle.attach(*this, {&product_id, &product_mesure});
    DetalleBuilder::startShowing(*this);
    // Must come before the title bar and the sections, which take their colours from this step.
    DetalleBuilder::styleByBrand(*this, brandById(product_marca));
    if (background_tit) background_tit->color = colormarca;
    activardetalle();
}

// A panel that a newer one has replaced as _instance leaves the flag alone.
void Detalle::onDestroy() {
    // Any road that destroys the open panel (its close, a screen change, a holder emptied)
    // leaves the back key nothing to close.
    if (!_instance || _instance.get() == this) Globals::activedetail = false;
}

void Detalle::activardetalle() {
    DetalleBuilder::buildBrandedSections(*this, kFace);
}

void Detalle::desactivardetalle() {
    Globals::activedetail = false;
    // This can destroy the panel, so the steps below read none of its own fields.
    DetalleBuilder::removePanel(*this);
    Log::info("Desactivar");
    AssetCache::unloadUnusedAssets();
    Elementos::toggleCurrent();
    if (engine().activeScreen() == "3-ImageTargets" && desactivarbool) desactivarbool();
}

void Detalle::seleccionar() {
    const auto* width = DropDown_ancho_detalle::_instance.get();
    const auto* series = DropDown_serie_detalle::_instance.get();
    const auto* rim = DropDown_rin_detalle::_instance.get();
    DetalleSizeList::seleccionar(
        *this, kFace,
        {width ? width->selecancho : "", series ? series->selecserie : "", rim ? rim->selecrin : ""});
}
