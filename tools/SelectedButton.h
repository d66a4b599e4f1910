#pragma once
#include "platform/controls/Button.h"
#include "platform/engine/Ref.h"

#include <chrono>

struct ButtonEventData;

// The last day picked in a calendar: its cell, its date and its day record.
struct SelectedButton {
    Ref<Button> gameObject;
    std::chrono::year_month_day date;
    ButtonEventData* eventData = nullptr;
};
