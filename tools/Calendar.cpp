#include "tools/Calendar.h"

#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "tools/CalendarButton.h"
#include "tools/Garantia.h"
#include "tools/Months.h"

#include <ctime>

using namespace std::chrono;

namespace {
void setFirstChildText(const Ref<Button>& button, std::string text) {
    if (!button) return;
    if (auto* label = button->obj().getInChildren<Label>(true)) label->text = std::move(text);
}

unsigned daysIn(year y, month m) {
    return static_cast<unsigned>(year_month_day_last(y, month_day_last(m)).day());
}

template <class... Args, class... Values>
void notify(const std::vector<std::function<void(Args...)>>& subscribers, Values&&... values) {
    for (const auto& subscriber : subscribers)
        if (subscriber) subscriber(values...);
}
} // namespace

Calendar::Date Calendar::localToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return year{local.tm_year + 1900} / month{static_cast<unsigned>(local.tm_mon + 1)} /
           day{static_cast<unsigned>(local.tm_mday)};
}

void Calendar::start() {
    today = localToday();
    targetDate = today;
    UpdateCalandarDisplay();
}

void Calendar::UpdateCalandarDisplay() {
    const unsigned shown = static_cast<unsigned>(targetDate.month());
    setFirstChildText(currentMonth, std::string(monthName(shown)));
    setFirstChildText(prevMonth, std::string(monthName(shown == 1 ? 12 : shown - 1)));
    setFirstChildText(nextMonth, std::string(monthName(shown == 12 ? 1 : shown + 1)));
    setFirstChildText(currentYear, std::to_string(static_cast<int>(targetDate.year())));
    GenerateDOM();
    if (background && calendar)
        if (auto* picture = calendar->get<Image>()) picture->sprite = background;
    notify(OnCalendarUpdated);
}

SceneObject& Calendar::appendCell(const Template& cell, std::string name) {
    SceneObject& made = engine().clone(cell, *DOMContainer);
    made.setActive(true);
    made.name = std::move(name);
    return made;
}

void Calendar::GenerateDOM() {
    if (!DOMContainer) return;
    for (const auto& cell : std::vector(DOMContainer->children()))
        engine().destroy(cell.get());
    const year shownYear = targetDate.year();
    const month shownMonth = targetDate.month();
    firstDOM = shownYear / shownMonth / day{1};
    Log::info("targetDate.Month: " + std::to_string(static_cast<unsigned>(shownMonth)));
    Log::info("targetDate.Year: " + std::to_string(static_cast<int>(shownYear)));

    const unsigned w = weekday(sys_days(firstDOM)).c_encoding(); // Sunday = 0
    const year_month previous = year_month(shownYear, shownMonth) - months{1};
    const unsigned p = daysIn(previous.year(), previous.month());
    for (unsigned i = 1; i <= w; ++i) {
        SceneObject& filler = appendCell(DOM_locked, "Prev_Day " + std::to_string(i));
        if (SceneObject* number = filler.child(1))
            if (auto* label = number->get<Label>()) label->text = std::to_string(p + i - w);
    }

    const unsigned count = daysIn(shownYear, shownMonth);
    for (unsigned d = 1; d <= count; ++d) {
        const Date date = shownYear / shownMonth / day{d};
        SceneObject& cell = appendCell(date == today ? DOM_selected : DOM_active, "Day " + std::to_string(d));
        if (auto* label = cell.getInChildren<Label>(true)) label->text = std::to_string(d);
        ButtonEventData& record = events[date];
        if (record.eventImage)
            if (SceneObject* thumbnail = cell.child(0))
                if (auto* picture = thumbnail->get<Image>()) picture->sprite = record.eventImage;
        if (auto* forwarder = cell.get<CalendarButton>()) forwarder->SetCalendar(*this, record);
        record.button = cell.get<Button>();
    }
}

void Calendar::BtnChangeMonth(bool prev) {
    const Date before = targetDate;
    Date moved = prev ? targetDate - months{1} : targetDate + months{1};
    if (!moved.ok()) moved = year_month_day_last(moved.year(), month_day_last(moved.month()));
    targetDate = moved;
    UpdateCalandarDisplay();
    notify(OnMonthChanged, before, targetDate);
}

void Calendar::BtnDayViewEvents(Button& button) {
    SceneObject* number = button.obj().child(1);
    const Label* label = number ? number->get<Label>() : nullptr;
    const auto d = label ? Numbers::parseInt(label->text) : std::nullopt;
    if (!d || *d < 1 || *d > 31) return;
    const Date date = targetDate.year() / targetDate.month() / day{static_cast<unsigned>(*d)};
    if (!date.ok()) return;
    selected = {&button, date, &events[date]};
    notify(OnSelectionChanged, selected);
    setFirstChildText(btn_show, std::to_string(*d) + "/" +
                                    std::to_string(static_cast<unsigned>(date.month())) + "/" +
                                    std::to_string(static_cast<int>(date.year())));
    closeThroughWarranty();
}

void Calendar::closeWithoutChoice() {
    closeThroughWarranty();
}

// The warranty panel's toggle of this pop-up, which hides it while it is shown.
void Calendar::closeThroughWarranty() {
    Garantia* warranty = Garantia::_instance.get();
    if (warranty == nullptr) return;
    if (calendar && calendar->name == "CalendarDOT")
        warranty->showDOT();
    else
        warranty->showToday();
}

void Calendar::SendClickEvents(Click click, ButtonEventData& record) {
    if (click.right)
        notify(OnButtonRightClicked, record);
    else if (click.clickCount > 1)
        notify(OnButtonDoubleClicked, record);
    else
        notify(OnButtonClicked, record);
}
