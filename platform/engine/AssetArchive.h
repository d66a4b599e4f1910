#pragma once
#include "platform/engine/Template.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// An asset archive as this platform keeps it: a small JSON file that names the objects it holds.
//
//   {"objects": [{"name": "ContentRodavia"}, {"name": "fondo", "kind": "texture"}]}
//
// An object without "kind" (or with "kind" "object") is a screen object: loading it gives a
// template that builds an empty object of that name. Any other kind is an asset that is not a
// screen object. The archive's name is its file name ("contentrodavia.assetpak").
class AssetArchive {
public:
    struct Asset {
        std::string name;
        bool sceneObject = true;
        // Builds the object under a parent (empty for an asset that is not a screen object).
        Template instantiate() const;
    };

    // The archive in `text`; nullopt with `error` set when the text is not an archive.
    static std::optional<AssetArchive> parse(std::string name, std::string_view text, std::string& error);

    const std::string& name() const { return name_; }
    bool contains(std::string_view object) const;
    std::optional<Asset> loadAsset(std::string_view object) const;
    // Releases the archive: it leaves the list of loaded archives. Objects already made from
    // it stay where they are.
    void unload();
    bool loaded() const { return loaded_; }

private:
    std::string name_;
    std::vector<Asset> assets_;
    bool loaded_ = true;
};
