#pragma once
#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"

// The detail panel's toggle between its scrolling sections and the turntable.
class Scroll_detalle : public Component {
public:
    Ref<SceneObject> scrollview;
    Ref<Image> imagescrollview;
    bool selecscrollview = false; // true while the turntable is shown

    void start() override;
    void activarscrollview();
};
