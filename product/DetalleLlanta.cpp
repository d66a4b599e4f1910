// The detail panel's turntable: the product's thirty frames under the holder tagged "modelado3d".
#include "platform/core/Files.h"
#include "platform/core/Folders.h"
#include "platform/engine/AssetCache.h"
#include "platform/engine/Engine.h"
#include "product/Detalle.h"
#include "product/DetalleSections.h"
#include "product/Rotate2D.h"

namespace {
// The folder holding the product's frames: the package folder's when it has one, else the
// storage folder's. Nothing when the name is refused.
std::optional<std::string> frameFolder(const std::string& picture) {
    if (auto packaged = Files::confined(Folders::package(), picture); packaged && Files::isFolder(*packaged))
        return packaged;
    return Files::confined(Folders::storage(), picture);
}
} // namespace

void Detalle::crearllanta() {
    const bool cleared = AssetCache::clearArchiveCache();
    if (respuesta) respuesta->text = cleared ? "Successfully cleaned the cache." : "Cache is being used.";
    SceneObject* holder = tagged("modelado3d");
    if (holder == nullptr) return;
    if (!img_rotate2D) return;
    SceneObject& turntable = engine().clone(img_rotate2D, *holder);
    if (auto* viewer = turntable.get<Rotate2D>())
        if (const auto folder = frameFolder(product_foto))
            viewer->imgllantas = DetalleSections::turntableFrames(*folder);
    turntable.position = {0, 0, 0};
}
