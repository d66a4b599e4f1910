#pragma once
#include "platform/pictures/Texture.h"

#include <chrono>
#include <string>

// One event of a calendar day: a name, its date and an optional picture.
struct ButtonEvent {
    std::string name;
    std::chrono::year_month_day time;
    Sprite image;
    bool useAsPreviewPicture = false;

    ButtonEvent(std::string eventName, std::chrono::year_month_day date, Sprite picture = {})
        : name(std::move(eventName)), time(date), image(std::move(picture)) {}
};
