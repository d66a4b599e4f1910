#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

class Calendar;
struct ButtonEventData;

// Sits on a calendar day cell and forwards pointer clicks with the cell's day record.
class CalendarButton : public Component {
public:
    Ref<Calendar> calendar;
    ButtonEventData* data = nullptr; // owned by the calendar

    void SetCalendar(Calendar& owner, ButtonEventData& record);
    void onPointerClick(const PointerEvent& event) override;
};
