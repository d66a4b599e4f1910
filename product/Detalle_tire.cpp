/*
 * Shows a packaged model for the product and adds size rows one at a time. Start attaches the
 * panel to the detail lists, then makes the model and shows the product. Each successful search
 * appends below the earlier rows, with posyresultado carrying the next free place from one call to
 * the next, so nothing is rebuilt.
 */
#include "product/Detalle_tire.h"

#include "catalogue/LoadJSONS.h"
#include "catalogue/ScreenControllers.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "product/DetalleBuilder.h"
#include "product/Elementos.h"
#include "product/Item_resultado.h"

#include <algorithm>

// The second attached pointer is null because this panel has no field for a chosen size.
void Detalle_tire::start() {
    _instance = this;
    // The detail drop-downs and list builders read this panel's own product.
    ScreenControllers::detalle.attach(*this, {&product_id, nullptr});
    crearllanta();
    DetalleBuilder::showProduct(*this);
}

void Detalle_tire::crearllanta() {
    Log::info("product_foto: " + product_foto);
    SceneObject* holder = tagged("modelado3d");
    // Calling an unset std::function throws, so it is tested along with the holder.
    if (holder == nullptr || !packagedObject) return;
    // For a product_foto of "abc" the name asked for is "llantas3D/abc"; an empty template ends
    // the method without a model.
    const Template model = packagedObject("llantas3D/" + product_foto);
    if (!model) return;
    SceneObject& made = engine().clone(model, *holder);
    made.position = {0, -0.06f, 0};
    made.rotation = {0, 0, 0};
}

void Detalle_tire::activardetalle() {
    DetalleBuilder::activardetalle(*this, kFace, std::nullopt);
}

// Lists the first size pair of the selection once, as "mesure -(ic_iv)".
void Detalle_tire::seleccionar() {
    if (!dropdown_ancho || !dropdown_serie || !dropdown_rin) return;
    // Index 0 is the unchosen entry, so all three drop-downs must be set before a size is listed.
    if (dropdown_ancho->selecindex == 0 || dropdown_serie->selecindex == 0 || dropdown_rin->selecindex == 0)
        return;
    auto& store = LoadJSONS::_instance;
    if (!store) return;
    // The detail list builders read this panel's own product.
    ScreenControllers::detalle.attach(*this, {&product_id, nullptr});
    store->activarmesureic_ivdetalle();
    if (store->ddmesured.empty() || store->ddic_ivd.empty()) return;
    // The key joins the pair with a comma, unlike the text shown in the row. Duplicates are found
    // by this key, so the two forms must not be mixed in listresultados.
    const std::string key = store->ddmesured[0] + ", " + store->ddic_ivd[0];
    if (std::find(listresultados.begin(), listresultados.end(), key) != listresultados.end()) return;
    SceneObject* holder = tagged("resultados");
    if (holder == nullptr || !itemResultado) return;
    SceneObject& row = DetalleSections::cloneAt(itemResultado, *holder, 0, static_cast<float>(posyresultado));
    if (auto* item = row.get<Item_resultado>(); item && item->resultado)
        item->resultado->text = store->ddmesured[0] + " -(" + store->ddic_ivd[0] + ")";
    // Recorded only once the row exists, so a missing holder or template does not block a later
    // attempt.
    listresultados.push_back(key);
    // Unlike the row, the block and the button use the position after this step. A first row at
    // -30 gives -102, a block 650 + 102 = 752 high and the button at y -642, while the content
    // grows by 72.
    posyresultado -= 72;
    if (SceneObject* block = tagged("ficha_tecnica"))
        block->size = {kFace.contentWidth, 650 - static_cast<float>(posyresultado)};
    if (SceneObject* sheet = tagged("btn_generarfichatecnica"))
        sheet->position = {kFace.sheetButtonX, static_cast<float>(posyresultado) - kFace.sheetButtonBelow, 0};
    if (SceneObject* content = tagged("contenido_detalle"))
        content->size = {kFace.contentWidth, content->size.y + 72};
}

// The panel is removed before the screen's element group is toggled.
void Detalle_tire::desactivardetalle() {
    DetalleBuilder::removePanel(*this);
    Elementos::toggleCurrent();
}
