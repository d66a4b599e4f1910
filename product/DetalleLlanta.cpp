// The detail panel's turntable: the product's thirty frames under the holder tagged "modelado3d".
#include "platform/AssetCache.h"
#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/ImageDecoder.h"
#include "platform/Log.h"
#include "product/Detalle.h"
#include "product/Rotate2D.h"

namespace {
constexpr int kFrames = 30;
constexpr int kFrameSize = 500;

// The folder holding the product's frames: the package folder's when it has one, else the
// storage folder's. Nothing when the name is refused.
std::optional<std::string> frameFolder(const std::string& picture) {
    if (auto packaged = Files::confined(Folders::package(), picture); packaged && Files::isFolder(*packaged))
        return packaged;
    return Files::confined(Folders::storage(), picture);
}

// The frames in turning order; a frame that is missing or unreadable is left out.
std::vector<Sprite> readFrames(const std::string& folder) {
    std::vector<Sprite> frames;
    for (int i = 1; i <= kFrames; ++i) {
        const std::string name = std::to_string(i);
        const auto bytes = Files::readBytes(folder + "/" + name + ".jpg");
        if (!bytes) continue;
        if (auto frame = ImageDecoder::decode(*bytes, kFrameSize, kFrameSize, name))
            frames.push_back(std::make_shared<const Texture>(std::move(*frame)));
    }
    return frames;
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
        if (const auto folder = frameFolder(product_foto)) viewer->imgllantas = readFrames(*folder);
    turntable.position = {0, 0, 0};
}
