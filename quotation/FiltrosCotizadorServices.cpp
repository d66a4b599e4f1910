/*
 * Turns a service on or off: one call flips its toggle and then adds or removes its row.
 * listaadicionales decides which of the two happens and also holds the stacking order; a row is
 * tied to its service by its name, the service number as text. The holder's height changes by 62
 * per row, and a final pass sets the positions again.
 */
#include "quotation/FiltrosCotizador.h"

#include "platform/controls/Image.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/pictures/PictureCache.h"
#include "quotation/BoolAdicional.h"
#include "quotation/Calcular_total.h"
#include "quotation/RowDressing.h"
#include "selector/ContentPictures.h"

#include <algorithm>

// The nine additional services: their toggles and their service rows, one row per service that
// is on, stacked in the order the seller turned them on.

void FiltrosCotizador::activarfiltrossr(Button& btn) {
    // Works for any button that carries a BoolAdicional, and leaves selecssr alone.
    auto* state = btn.obj().get<BoolAdicional>();
    if (state == nullptr) return;
    state->on = !state->on;
    auto picture = ContentPictures::packaged(state->on ? "images/toogle_on" : "images/toogle_off");
    adicionalPic = picture ? std::make_shared<const Texture>(std::move(*picture)) : Sprite();
    if (auto* image = btn.obj().get<Image>()) image->sprite = adicionalPic;
}

void FiltrosCotizador::agregaradicionalalcotizador(int adicional) {
    if (adicional < 0 || adicional >= static_cast<int>(mylist.size())) return;
    const auto n = static_cast<size_t>(adicional);
    if (n < listabtnadicionales.size() && listabtnadicionales[n]) activarfiltrossr(*listabtnadicionales[n]);
    SceneObject* services = holder("adicionales");
    const std::string name = std::to_string(adicional);
    SceneObject* shown = nullptr;
    if (services)
        for (const auto& row : services->children())
            if (row->alive() && row->name == name) shown = row.get();

    if (std::find(listaadicionales.begin(), listaadicionales.end(), adicional) != listaadicionales.end()) {
        adiposy += 62;
        // The totals are handed the row while it still exists, before it is destroyed here.
        if (Calcular_total* totals = Calcular_total::_instance.get()) totals->removeradicional(shown);
        // A row the totals have not gathered yet goes all the same, so no row outlives its toggle.
        if (shown && shown->alive()) engine().destroy(shown);
        layoutAfterServiceChange(-62);
        std::erase(listaadicionales, adicional);
    } else {
        if (services == nullptr || !item_adicionales) return;
        // adiposy is the place of the last row, or 62 when there is none, so a third row takes it
        // from -62 to -124.
        adiposy -= 62;
        SceneObject& row = engine().clone(item_adicionales, *services);
        row.position = {0, static_cast<float>(adiposy), 0};
        row.name = name;
        const Sprite picture =
            n < imgAdicionales.size() ? PictureCache::lowerLeftArea(imgAdicionales[n], 100, 70) : Sprite();
        RowDressing::showPicture(row, "img_adicional", picture);
        RowDressing::show(row, "txt_nombre", mylist[n]);
        layoutAfterServiceChange(62);
        listaadicionales.push_back(adicional);
    }
    reorganizaradicionales();
}

// Sets the positions from the list, which closes the gap of a removed row: with services 0, 3 and
// 5 at 0, -62 and -124, removing 3 brings 5 up to -62. adiposy ends on the last row, ready for the
// next add.
void FiltrosCotizador::reorganizaradicionales() {
    adiposy = 62;
    SceneObject* services = holder("adicionales");
    for (int number : listaadicionales) {
        adiposy -= 62;
        if (services == nullptr) continue;
        for (const auto& row : services->children())
            if (row->alive() && row->name == std::to_string(number))
                row->position = {0, static_cast<float>(adiposy), 0};
    }
}
