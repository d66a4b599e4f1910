/*
 * Empties the archive cache, then opens the detail panel with the card's six product fields.
 */
#include "product/Llanta.h"

#include "platform/engine/AssetCache.h"
#include "product/Detalle.h"

void Llanta::activardetalle() {
    AssetCache::clearArchiveCache();
    Detalle::open(godetalle,
                  {product_id, product_marca, product_frase, product_nombre, product_foto, product_mesure});
}
