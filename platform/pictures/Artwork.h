#pragma once
#include "platform/pictures/Texture.h"

#include <string>
#include <string_view>

// The app's own artwork: pictures generated at build time into the package folder's artwork/
// folder (menu button pictures, country flags, icons, the loading screen background). Each one is
// read once and kept; a missing or unreadable picture gives an empty sprite.
class Artwork {
public:
    static Sprite get(std::string_view name);
    // A picture not shown yet (a pressed look): sized at once, its pixels decoded off the frame
    // through the picture cache.
    static Sprite later(std::string_view name);
};
