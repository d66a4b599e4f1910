/*
 * At start, a store whose quoting text is exactly "0" switches the row's button off.
 */
#include "product/Item_resultado.h"

#include "catalogue/LoadJSONS.h"
#include "platform/engine/SceneObject.h"

void Item_resultado::start() {
    const auto& store = LoadJSONS::_instance;
    if (store && store->quoting == "0" && btn_agregarcotizador) btn_agregarcotizador->obj().setActive(false);
}
