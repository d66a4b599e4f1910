/*
 * Keeps the stacked parts of the scrolled content in step with the rows. Callers pass the change
 * in height, positive for added rows and negative for removed ones; the holder's current size is
 * the running total, so each change must be reported exactly once. y falls downward, which is why
 * heights are subtracted.
 */
#include "quotation/FiltrosCotizador.h"

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

// The layout of the quotation's scrolled content: the tyre rows' holder, the service rows' holder
// below it and the totals below both, and the content height that follows them.

SceneObject* FiltrosCotizador::holder(std::string_view tag) const {
    if (object() != nullptr)
        if (SceneObject* own = obj().findActiveWithTag(tag)) return own;
    return engine().findWithTag(tag);
}

void FiltrosCotizador::setContentHeight(float height) {
    sizecontenido_cotizador = height;
    for (const char* tag : {"cotizador", "contenido_llantas_cotizador"})
        if (SceneObject* content = holder(tag)) content->size = {572, height};
}

void FiltrosCotizador::layoutAfterTyreChange(float delta) {
    SceneObject* tyres = holder("llantascotizador");
    if (tyres == nullptr) return;
    SceneObject* services = holder("adicionales");
    SceneObject* totals = holder("totalcotizador");
    const float yt = tyres->position.y;
    const float ht = tyres->size.y + delta;
    tyres->size = {532, ht};
    const float hs = services ? services->size.y : 0;
    // A tyre holder at -100 that grows from 1 to 86 puts the services at -100 - 86 - 5 = -191;
    // with 62 of services the totals go to -255, and a fixed part of 1412 gives a content height
    // of 1560.
    if (services) services->position = {0, yt - ht - 5, 0};
    if (totals) totals->position = {0, yt - ht - 5 - hs - 2, 0};
    setContentHeight(hs + (ht + altocontenido));
}

void FiltrosCotizador::layoutAfterServiceChange(float delta) {
    SceneObject* services = holder("adicionales");
    if (services == nullptr) return;
    SceneObject* tyres = holder("llantascotizador");
    SceneObject* totals = holder("totalcotizador");
    const float ys = services->position.y;
    const float hs = services->size.y + delta;
    services->size = {532, hs};
    // The tyre rows lie above the services and do not move; only the totals shift.
    if (totals) totals->position = {0, ys - hs - 2, 0};
    setContentHeight(hs + ((tyres ? tyres->size.y : 0) + altocontenido));
}

void FiltrosCotizador::DestroyChildren(SceneObject& go) {
    for (const auto& child : go.children())
        engine().destroy(child.get());
}
