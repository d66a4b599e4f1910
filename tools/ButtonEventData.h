#pragma once
#include "platform/controls/Button.h"
#include "platform/engine/Ref.h"
#include "platform/pictures/Texture.h"
#include "tools/ButtonEvent.h"

#include <vector>

// The record of one calendar day: its thumbnail, its events and the day cell showing it.
struct ButtonEventData {
    Sprite eventImage;
    std::vector<ButtonEvent> buttonEvents;
    Ref<Button> button;
};
