/*
 * Finds pictures by name as PNG files under the package's artwork folder, either decoding them
 * during the call (get) or passing them to the picture cache (later). Both give an empty sprite
 * when Files::confined yields no path for the name.
 */
#include "platform/pictures/Artwork.h"

#include "platform/core/Files.h"
#include "platform/core/Folders.h"
#include "platform/core/Log.h"
#include "platform/pictures/ImageDecoder.h"
#include "platform/pictures/PictureCache.h"

#include <map>
#include <memory>

Sprite Artwork::later(std::string_view name) {
    const auto path = Files::confined(Folders::package() + "/artwork", std::string(name) + ".png");
    return path ? PictureCache::request(*path, std::string(name)) : Sprite();
}

Sprite Artwork::get(std::string_view name) {
    static std::map<std::string, Sprite, std::less<>> loaded;
    if (auto it = loaded.find(name); it != loaded.end()) return it->second;
    Sprite sprite;
    if (const auto path = Files::confined(Folders::package() + "/artwork", std::string(name) + ".png")) {
        if (Files::exists(*path)) {
            if (const auto bytes = Files::readBytes(*path))
                if (auto texture = ImageDecoder::decode(*bytes, std::string(name)))
                    sprite = std::make_shared<const Texture>(std::move(*texture));
        } else {
            Log::info("no artwork " + std::string(name));
        }
    }
    // Empty results are stored as well, so a missing or unreadable picture is looked for and
    // logged once, and a file that appears later is not picked up.
    loaded.emplace(std::string(name), sprite);
    return sprite;
}
