#include "selector/ContentPictures.h"

#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/ImageDecoder.h"
#include "platform/PictureCache.h"

namespace ContentPictures {
namespace {
std::optional<Texture> decodeFile(const std::string& path, const std::string& textureName) {
    const auto bytes = Files::readBytes(path);
    if (!bytes) return std::nullopt;
    return ImageDecoder::decode(*bytes, textureName);
}
} // namespace

std::optional<std::string> find(std::string_view name) {
    if (const auto packagedPath = Files::confined(Folders::package(), name);
        packagedPath && Files::isFile(*packagedPath))
        return packagedPath;
    if (const auto stored = Files::confined(Folders::storage(), name); stored && Files::isFile(*stored))
        return stored;
    return std::nullopt;
}

std::optional<Texture> load(std::string_view name, const std::string& textureName) {
    const auto path = find(name);
    if (!path) return std::nullopt;
    return decodeFile(*path, textureName);
}

Sprite later(std::string_view name, const std::string& textureName) {
    const auto path = find(name);
    return path ? PictureCache::request(*path, textureName) : Sprite();
}

Sprite product(const std::string& stem) {
    // The file's stat is the look-up: the cache keys the picture by it.
    const std::string name = stem + ".jpg";
    for (const std::string& folder : {Folders::package(), Folders::storage()})
        if (const auto path = Files::confined(folder, name))
            if (Sprite picture =
                    PictureCache::request(*path, stem, kProductPictureWidth, kProductPictureHeight))
                return picture;
    return {};
}

std::optional<Texture> packaged(std::string_view resource) {
    const auto path = Files::confined(Folders::package(), std::string(resource) + ".png");
    if (!path || !Files::isFile(*path)) return std::nullopt;
    return decodeFile(*path, std::string(resource));
}
} // namespace ContentPictures
