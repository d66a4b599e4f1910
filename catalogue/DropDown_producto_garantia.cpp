/*
 * Shows one brand's products; a pick keeps name and id, then resets the sizes and has the warranty
 * screen clear its result.
 */
#include "catalogue/DropDown_producto_garantia.h"

#include "catalogue/DropDownChain.h"
#include "catalogue/DropDown_medida_garantia.h"
#include "catalogue/ScreenControllers.h"
#include "platform/core/Log.h"

void DropDown_producto_garantia::start() {
    _instance = this;
}

void DropDown_producto_garantia::Populatelist(const std::string& selecmarca) {
    LoadJSONS* store = LoadJSONS::_instance.get();
    if (store == nullptr) return;
    store->activarproductocotizador(selecmarca);
    shown_.show(dropdown, {store->ddproducto, store->ddproducto_id});
}

void DropDown_producto_garantia::Dropdown_IndexChanged(int index) {
    const auto picked = shown_.at(index);
    // An index without a shown entry ends here, so the previous product, the sizes and the result
    // all stay.
    if (!picked) return;
    selecproducto = (*picked)[0];
    selecproducto_id = (*picked)[1];
    selecindex = index;
    Log::info(selecproducto_id);
    DropDownChain::resetNext(DropDown_medida_garantia::_instance);
    ScreenControllers::garantia.call(&ScreenControllers::GarantiaCalls::limpiarResultado);
}
