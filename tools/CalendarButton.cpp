#include "tools/CalendarButton.h"

#include "tools/Calendar.h"

void CalendarButton::SetCalendar(Calendar& owner, ButtonEventData& record) {
    calendar = &owner;
    data = &record;
}

void CalendarButton::onPointerClick(const PointerEvent&) {
    if (Calendar* owner = calendar.get(); owner && data) owner->SendClickEvents({}, *data);
}
