#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"

// A screen-size check: writes "iPhoneX" to the log on a 1125 x 2436 pixel screen.
class ScreenDevice : public Component {
public:
    Ref<SceneObject> header;  // set by the screen layout; not used
    Ref<SceneObject> botones; // set by the screen layout; not used

    void start() override;
};
