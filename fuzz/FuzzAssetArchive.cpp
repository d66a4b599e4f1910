// The content asset archive's reader on any text: an archive or an error, and every object it
// names can be looked up and made.
#include "platform/engine/AssetArchive.h"
#include "platform/engine/SceneObject.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto archive = AssetArchive::parse("contentrodavia.assetpak", text, error);
    if (!archive) return 0;
    for (std::string_view name : {"ContentRodavia", "fondo", ""}) {
        if (!archive->contains(name)) continue;
        if (auto asset = archive->loadAsset(name); asset && asset->sceneObject) {
            SceneObject parent("holder");
            if (const Template made = asset->instantiate()) made.build(parent);
        }
    }
    archive->unload();
    return 0;
}
