/*
 * Draws a month as a grid of cloned cells and turns clicks on them into a picked date and
 * notifications. targetDate decides the month shown: start sets it to today, BtnChangeMonth moves
 * it, and both redraw through UpdateCalandarDisplay, which rebuilds the cells with GenerateDOM.
 * The events map holds a record per date and outlives the cells, so a redraw takes thumbnails from
 * it and hooks the new cells to the same records. Day numbers given to the event methods are read
 * against targetDate, so the same number means another date after a month change.
 */
#include "tools/Calendar.h"

#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/engine/Engine.h"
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

// useAsPreviewPicture is left out, so an event still matches after AddEvent has set that flag.
bool sameEvent(const ButtonEvent& a, const ButtonEvent& b) {
    return a.name == b.name && a.time == b.time && a.image == b.image;
}
} // namespace

// tm counts years from 1900 and months from 0: 124 and 4 become May 2024.
Calendar::Date Calendar::localToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return year{local.tm_year + 1900} / month{static_cast<unsigned>(local.tm_mon + 1)} /
           day{static_cast<unsigned>(local.tm_mday)};
}

void Calendar::start() {
    today = localToday();
    // Both dates have to be set before the redraw: the month comes from targetDate, the
    // highlighted cell from today.
    targetDate = today;
    UpdateCalandarDisplay();
}

void Calendar::UpdateCalandarDisplay() {
    const unsigned shown = static_cast<unsigned>(targetDate.month());
    setFirstChildText(currentMonth, std::string(monthName(shown)));
    // January's neighbour on the left is month 12, and December's on the right is month 1.
    setFirstChildText(prevMonth, std::string(monthName(shown == 1 ? 12 : shown - 1)));
    setFirstChildText(nextMonth, std::string(monthName(shown == 12 ? 1 : shown + 1)));
    setFirstChildText(currentYear, std::to_string(static_cast<int>(targetDate.year())));
    GenerateDOM();
    if (background && calendar)
        if (auto* picture = calendar->get<Image>()) picture->sprite = background;
    OnCalendarUpdated();
}

SceneObject& Calendar::appendCell(const Template& cell, std::string name) {
    SceneObject& made = engine().clone(cell, *DOMContainer);
    made.setActive(true);
    made.name = std::move(name);
    return made;
}

void Calendar::GenerateDOM() {
    if (!DOMContainer) return;
    // The loop runs over a copy of the child list, so destroying cells cannot disturb the
    // iteration.
    for (const auto& cell : std::vector(DOMContainer->children()))
        engine().destroy(cell.get());
    const year shownYear = targetDate.year();
    const month shownMonth = targetDate.month();
    firstDOM = shownYear / shownMonth / day{1};
    Log::info("targetDate.Month: " + std::to_string(static_cast<unsigned>(shownMonth)));
    Log::info("targetDate.Year: " + std::to_string(static_cast<int>(shownYear)));

    // w is the number of filler cells before day 1. May 2024 starts on a Wednesday, so w is 3, and
    // with April's 30 days the fillers read 28, 29 and 30.
    const unsigned w = weekday(sys_days(firstDOM)).c_encoding(); // Sunday = 0
    // year_month arithmetic carries the year, so January goes back to December of the year before.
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
        // The index operator makes an empty record for a day seen for the first time. A std::map
        // keeps its elements in place, so the address given to the CalendarButton stays valid as
        // other days are added; erasing an entry would leave it dangling.
        ButtonEventData& record = events[date];
        if (record.eventImage)
            if (SceneObject* thumbnail = cell.child(0))
                if (auto* picture = thumbnail->get<Image>()) picture->sprite = record.eventImage;
        if (auto* forwarder = cell.get<CalendarButton>()) forwarder->SetCalendar(*this, record);
        // ReloadDay finds the cell through this, so it has to be set again on each redraw.
        record.button = cell.get<Button>();
    }
}

void Calendar::BtnChangeMonth(bool prev) {
    const Date before = targetDate;
    Date moved = prev ? targetDate - months{1} : targetDate + months{1};
    // One month back from 31 March 2024 is 31 February, which is not a date and becomes 29
    // February.
    if (!moved.ok()) moved = year_month_day_last(moved.year(), month_day_last(moved.month()));
    targetDate = moved;
    UpdateCalandarDisplay();
    OnMonthChanged(before, targetDate);
}

// Gets the day from the cell's number label, its second child, and reads it against the shown
// month. A cell without a number from 1 to 31, or with a number the month lacks, leaves selection,
// opener and pop-up alone.
void Calendar::BtnDayViewEvents(Button& button) {
    SceneObject* number = button.obj().child(1);
    const Label* label = number ? number->get<Label>() : nullptr;
    const auto d = label ? Numbers::parseInt(label->text) : std::nullopt;
    if (!d || *d < 1 || *d > 31) return;
    const Date date = targetDate.year() / targetDate.month() / day{static_cast<unsigned>(*d)};
    if (!date.ok()) return;
    selected = {&button, date, &events[date]};
    OnSelectionChanged(selected);
    // No zero padding: 5 March 2024 is written as 5/3/2024.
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
        OnButtonRightClicked(record);
    else if (click.clickCount > 1)
        OnButtonDoubleClicked(record);
    else
        OnButtonClicked(record);
}

std::optional<Calendar::Date> Calendar::shownDay(int day) const {
    if (day < 1 || day > 31) return std::nullopt;
    const Date date = targetDate.year() / targetDate.month() / std::chrono::day{static_cast<unsigned>(day)};
    return date.ok() ? std::optional(date) : std::nullopt;
}

// Creates the day's record when there is none, whereas the const overload below returns null and
// leaves the map as it was.
ButtonEventData* Calendar::dayRecord(int day) {
    const auto date = shownDay(day);
    return date ? &events[*date] : nullptr;
}

const ButtonEventData* Calendar::dayRecord(int day) const {
    const auto date = shownDay(day);
    if (!date) return nullptr;
    const auto found = events.find(*date);
    return found != events.end() ? &found->second : nullptr;
}

void Calendar::ReloadDay(int day) {
    const ButtonEventData* record = dayRecord(day);
    // A day without a cell on screen keeps its record; GenerateDOM picks the thumbnail up when it
    // draws that month.
    if (record == nullptr || !record->button) return;
    if (SceneObject* thumbnail = record->button->obj().child(0))
        if (auto* picture = thumbnail->get<Image>()) picture->sprite = record->eventImage;
}

std::vector<ButtonEvent> Calendar::GetEvents(int day) const {
    const ButtonEventData* record = dayRecord(day);
    return record ? record->buttonEvents : std::vector<ButtonEvent>{};
}

Sprite Calendar::GetButtonThumbnail(int day) const {
    const ButtonEventData* record = dayRecord(day);
    return record ? record->eventImage : nullptr;
}

void Calendar::SetEventThumbnail(int day, Sprite picture) {
    ButtonEventData* record = dayRecord(day);
    if (record == nullptr) return;
    record->eventImage = std::move(picture);
    ReloadDay(day);
}

void Calendar::AddEvent(int day, std::string name, Sprite picture, bool useAsThumbnail) {
    const auto date = shownDay(day);
    if (!date) return;
    AddEvent(day, ButtonEvent(std::move(name), *date, std::move(picture)), useAsThumbnail);
}

// The event goes under the day given, whatever date it carries itself; RemoveEvent compares that
// own date, so the caller has to pass the same one.
void Calendar::AddEvent(int day, ButtonEvent event, bool useAsThumbnail) {
    ButtonEventData* record = dayRecord(day);
    if (record == nullptr) return;
    event.useAsPreviewPicture = useAsThumbnail;
    if (useAsThumbnail) record->eventImage = event.image;
    const size_t before = record->buttonEvents.size();
    record->buttonEvents.push_back(std::move(event));
    eventsAdded(day, *record, before);
}

void Calendar::AddEvent(int day, const std::vector<ButtonEvent>& list, const ButtonEvent* thumbnail) {
    ButtonEventData* record = dayRecord(day);
    // eventsAdded reads the element at the old size, so an empty list must stop here.
    if (record == nullptr || list.empty()) return;
    if (thumbnail != nullptr) record->eventImage = thumbnail->image;
    const size_t before = record->buttonEvents.size();
    record->buttonEvents.insert(record->buttonEvents.end(), list.begin(), list.end());
    eventsAdded(day, *record, before);
}

void Calendar::eventsAdded(int day, ButtonEventData& record, size_t before) {
    // A subscriber may add more events: it gets its own copy of the first one added.
    const ButtonEvent first = record.buttonEvents[before];
    OnEventCreated(first);
    ReloadDay(day);
}

void Calendar::RemoveEvent(int day, const ButtonEvent& event) {
    RemoveEvent(day, std::vector<ButtonEvent>{event});
}

void Calendar::RemoveEvent(int day, const std::vector<ButtonEvent>& list) {
    ButtonEventData* record = dayRecord(day);
    if (record == nullptr) return;
    for (const ButtonEvent& gone : list) {
        const auto removed = std::erase_if(record->buttonEvents,
                                           [&](const ButtonEvent& kept) { return sameEvent(kept, gone); });
        // An event that gave the day its thumbnail takes the thumbnail with it.
        if (removed > 0 && gone.image && gone.image == record->eventImage) record->eventImage = nullptr;
    }
    // Subscribers are told even when nothing matched.
    eventsRemoved(day, *record);
}

void Calendar::RemoveAllEvents(int day) {
    ButtonEventData* record = dayRecord(day);
    if (record == nullptr) return;
    record->buttonEvents.clear();
    record->eventImage = nullptr;
    eventsRemoved(day, *record);
}

void Calendar::eventsRemoved(int day, ButtonEventData& record) {
    // A copy, so a subscriber that changes the day's events does not alter the list it is reading.
    const std::vector<ButtonEvent> remaining = record.buttonEvents;
    OnEventRemoved(remaining);
    ReloadDay(day);
}
