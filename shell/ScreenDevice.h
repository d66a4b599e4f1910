#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

// A screen-size check: writes "iPhoneX" to the log on a 1125 x 2436 pixel screen.
class ScreenDevice : public Component {
public:
    Ref<SceneObject> header;  // set by the screen layout; not used
    Ref<SceneObject> botones; // set by the screen layout; not used

    void start() override;
};
