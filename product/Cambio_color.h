#pragma once
#include "platform/device/TrackedMaterial.h"
#include "platform/engine/Component.h"
#include "platform/pictures/Texture.h"

#include <array>

// A colour swatch target of a tracked tyre model: pressing it gives a model material the
// swatch's texture.
class Cambio_color : public Component {
public:
    int numcolor = 0;               // which of the textures this swatch applies
    std::array<Sprite, 6> texturas; // set by the layout
    TrackedMaterial color;          // the material to change

    // A number outside the six textures changes nothing.
    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent&) override {}
};
