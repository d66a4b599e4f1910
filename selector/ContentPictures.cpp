/*
 * Turns content names into file paths or pictures, trying the package folder before the storage
 * folder. Each name passes through Files::confined before a path is used, and a refused name gives
 * an empty result. packaged reads and decodes within the call, while later, product and
 * packagedLater hand paths to PictureCache.
 */
#include "selector/ContentPictures.h"

#include "platform/core/Files.h"
#include "platform/core/Folders.h"
#include "platform/pictures/ImageDecoder.h"
#include "platform/pictures/PictureCache.h"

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

Sprite later(std::string_view name, const std::string& textureName) {
    const auto path = find(name);
    return path ? PictureCache::request(*path, textureName) : Sprite();
}

Sprite product(const std::string& stem) {
    // The worker looks for the file, the package folder's first: the frame that asks for every
    // product's picture makes no file access for them.
    const std::string name = stem + ".jpg";
    std::vector<std::string> paths;
    // The package path goes in first, so requestFirst gets the candidates in the order find would
    // try them. A folder for which the name is refused adds no entry.
    for (const std::string& folder : {Folders::package(), Folders::storage()})
        if (auto path = Files::confined(folder, name)) paths.push_back(std::move(*path));
    return PictureCache::requestFirst(std::move(paths), stem, kProductPictureWidth, kProductPictureHeight);
}

std::optional<Texture> packaged(std::string_view resource) {
    const auto path = Files::confined(Folders::package(), std::string(resource) + ".png");
    if (!path || !Files::isFile(*path)) return std::nullopt;
    return decodeFile(*path, std::string(resource));
}

Sprite packagedLater(std::string_view resource) {
    // Unlike packaged, this tests only that the name is confined; whether the file exists is left
    // to PictureCache.
    const auto path = Files::confined(Folders::package(), std::string(resource) + ".png");
    return path ? PictureCache::request(*path, std::string(resource)) : Sprite();
}
} // namespace ContentPictures
