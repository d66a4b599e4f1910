/*
 * Closes the gaps in the side menu once, at start; nothing moves unless all three buttons are set.
 */
#include "shell/BotonesMenu.h"

#include "catalogue/CurrentStore.h"

void BotonesMenu::start() {
    if (!cotizador || !veltar || !actualizar) return;
    const LoadJSONS& store = currentStore();
    if (store.quoting == "0") {
        const Vec3 place = cotizador->position;
        cotizador->setActive(false);
        veltar->position = place;
        actualizar->position = {place.x, place.y - 100, place.z};
    }
    if (store.pais == "mexico") {
        // Read after the quoting step: if cotizador was hidden too, this is its old place, and
        // actualizar moves up there.
        const Vec3 place = veltar->position;
        veltar->setActive(false);
        actualizar->position = place;
    }
}
