/*
 * Turns archive text into a named list of assets and answers lookups in it by a linear scan. The
 * archive never touches files or the list of loaded archives: unloading only clears a flag, which
 * AssetCache checks when it prunes that list.
 */
#include "platform/engine/AssetArchive.h"

#include "platform/core/Json.h"
#include "platform/engine/SceneObject.h"

Template AssetArchive::Asset::instantiate() const {
    if (!sceneObject) return {};
    return {name, [](SceneObject&) {}};
}

std::optional<AssetArchive> AssetArchive::parse(std::string name, std::string_view text, std::string& error) {
    const JsonParse parsed = JsonDocument::parse(text);
    if (!parsed.ok()) {
        error = "not an asset archive: " + parsed.error;
        return std::nullopt;
    }
    const JsonValue objects = parsed.root()["objects"];
    if (!objects.isArray()) {
        error = "not an asset archive: no list of objects";
        return std::nullopt;
    }
    AssetArchive archive;
    archive.name_ = std::move(name);
    for (const JsonValue object : objects) {
        const std::string_view kind = object["kind"].text();
        // An entry without a name could not be looked up, so it is skipped without failing the
        // archive.
        if (object["name"].text().empty()) continue;
        archive.assets_.push_back({std::string(object["name"].text()), kind.empty() || kind == "object"});
    }
    return archive;
}

bool AssetArchive::contains(std::string_view object) const {
    return loadAsset(object).has_value();
}

std::optional<AssetArchive::Asset> AssetArchive::loadAsset(std::string_view object) const {
    // Names may repeat in the file; the first entry wins.
    for (const Asset& asset : assets_)
        if (asset.name == object) return asset;
    return std::nullopt;
}

void AssetArchive::unload() {
    loaded_ = false;
}
