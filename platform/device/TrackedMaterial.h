#pragma once
#include "platform/controls/Image.h"
#include "platform/engine/Ref.h"
#include "platform/pictures/Texture.h"

#include <utility>

// A material of a tracked tyre model, as the image tracker lets the app change it at run time.
// There is no 3D renderer here: a material is the surface of one picture (Image) of the model,
// and its main texture is that picture's sprite. A replaced texture shows from the next drawn
// frame on. A material whose picture is gone (or that was never given one) takes nothing and
// reads empty.
class TrackedMaterial {
public:
    TrackedMaterial() = default;
    explicit TrackedMaterial(Image& surface) : surface_(&surface) {}

    Sprite mainTexture() const { return surface_ ? surface_->sprite : nullptr; }
    void setMainTexture(Sprite texture) {
        if (Image* surface = surface_.get()) surface->sprite = std::move(texture);
    }
    Image* surface() const { return surface_.get(); }

private:
    Ref<Image> surface_;
};
