#include "tools/CalendarButton.h"

#include "platform/Engine.h"
#include "platform/PointerEvent.h"
#include "tools/Calendar.h"

void CalendarButton::SetCalendar(Calendar& owner, ButtonEventData& record) {
    calendar = &owner;
    data = &record;
}

void CalendarButton::onPointerClick(const PointerEvent&) {
    const double now = engine().time();
    clicks_ = clicks_ > 0 && now - lastClick_ <= kDoubleClickSeconds ? clicks_ + 1 : 1;
    lastClick_ = now;
    Calendar::Click click;
    click.clickCount = clicks_;
    if (Calendar* owner = calendar.get(); owner && data) owner->SendClickEvents(click, *data);
}
