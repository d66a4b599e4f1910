#pragma once
#include "platform/controls/Image.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

// The detail panel's toggle between its scrolling sections and the turntable.
class Scroll_detalle : public Component {
public:
    Ref<SceneObject> scrollview;
    Ref<Image> imagescrollview;
    bool selecscrollview = false; // true while the turntable is shown

    void start() override;
    void activarscrollview();
};
