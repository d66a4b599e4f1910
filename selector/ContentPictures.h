#pragma once
#include "platform/pictures/Texture.h"

#include <optional>
#include <string>
#include <string_view>

// Content files by the asset root fallback: the read-only package folder when it holds the file,
// otherwise the storage folder where downloads are kept. Names come from the catalogue, so they
// stay confined to those folders.
namespace ContentPictures {
// The path of a content file, or nothing when neither folder holds it (or the name is refused).
std::optional<std::string> find(std::string_view name);
// The picture of that content file named `textureName`, sized at once from its header and
// decoded off the frame through the picture cache; nothing when it is missing or unreadable.
Sprite later(std::string_view name, const std::string& textureName);
// Product pictures are made at this size and take their file's own size when it is read.
constexpr int kProductPictureWidth = 380;
constexpr int kProductPictureHeight = 466;
// The picture of a product's picture stem (the stem followed by ".jpg"), named by the stem,
// looked for and decoded off the frame through the picture cache: it shows its pixels, at the
// file's size, from the frame they arrive in. One that neither folder holds never shows, and a
// card cut from it has no picture. Nothing for a refused name.
Sprite product(const std::string& stem);
// A packaged resource picture ("images/toogle_on" is read from images/toogle_on.png of the
// package folder); nothing when it is missing or unreadable.
std::optional<Texture> packaged(std::string_view resource);
// The same picture decoded off the frame through the picture cache; nothing when it is missing.
Sprite packagedLater(std::string_view resource);
} // namespace ContentPictures
