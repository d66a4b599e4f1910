#include "tools/CalendarButton.h"

#include "platform/engine/Engine.h"
#include "platform/engine/PointerEvent.h"
#include "tools/Calendar.h"

#include <algorithm>

void CalendarButton::SetCalendar(Calendar& owner, ButtonEventData& record) {
    calendar = &owner;
    data = &record;
}

void CalendarButton::onPointerClick(const PointerEvent& event) {
    Calendar::Click click;
    if (event.button == PointerButton::Secondary) {
        click.right = true;
    } else {
        // The pointer counts presses at one spot; the cell also counts its own clicks, so a second
        // click on this cell soon after the first is a double click wherever on the cell it lands.
        const double now = engine().time();
        clicks_ = clicks_ > 0 && now - lastClick_ <= kDoubleClickSeconds ? clicks_ + 1 : 1;
        lastClick_ = now;
        click.clickCount = std::max(clicks_, event.clickCount);
    }
    if (Calendar* owner = calendar.get(); owner && data) owner->SendClickEvents(click, *data);
}
