#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class Calendar;
struct ButtonEventData;

// Sits on a calendar day cell and forwards pointer clicks with the cell's day record, telling a
// single click, a double click (a second click on this cell within half a second, or a press the
// pointer counts as the second of a double tap) and a click of the secondary (right) button apart.
class CalendarButton : public Component {
public:
    static constexpr double kDoubleClickSeconds = 0.5;

    Ref<Calendar> calendar;
    ButtonEventData* data = nullptr; // owned by the calendar

    void SetCalendar(Calendar& owner, ButtonEventData& record);
    void onPointerClick(const PointerEvent& event) override;

private:
    int clicks_ = 0;
    double lastClick_ = 0;
};
