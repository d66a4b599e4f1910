#pragma once
#include "platform/controls/Image.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/pictures/Texture.h"

#include <vector>

// The turntable: holds the product's turntable frames and steps through them, one frame per
// rendered frame at most, while the seller drags one finger across it.
class Rotate2D : public Component {
public:
    Ref<Image> img;
    Sprite ProfilePic;
    std::vector<Sprite> imgllantas; // the frames in turning order
    int pos = 0;                    // index of the frame shown
    bool moviendo = false;          // the pointer is held down on the viewer

    void start() override { mostrar(); }
    void update() override;
    void onPointerDown(const PointerEvent&) override;
    void onPointerUp(const PointerEvent&) override { moviendo = false; }

    // Shows the frame at `pos`; nothing while there is no such frame.
    void mostrar();
};
