#pragma once
#include "platform/Button.h"
#include "platform/Ref.h"
#include "platform/Texture.h"
#include "tools/ButtonEvent.h"

#include <vector>

// The record of one calendar day: its thumbnail, its events and the day cell showing it.
struct ButtonEventData {
    Sprite eventImage;
    std::vector<ButtonEvent> buttonEvents;
    Ref<Button> button;
};
