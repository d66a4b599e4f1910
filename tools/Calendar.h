#pragma once
#include "platform/controls/Button.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/pictures/Texture.h"
#include "tools/ButtonEventData.h"
#include "tools/Notification.h"
#include "tools/SelectedButton.h"

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

// A month calendar pop-up: the shown month's name between the previous and next month's names,
// the year, and a grid of day cells starting on Sunday, led by the last days of the previous
// month. Picking a day writes it as d/m/yyyy onto the button that opened the pop-up and closes
// the pop-up through the warranty panel; a tap beside the calendar closes it without a choice.
//
// It also keeps, per day, a list of events and a thumbnail shown on the day's cell, with
// notifications for clicks, picks, month changes, redraws and added or removed events; nothing in
// the app adds events or subscribes.
class Calendar : public Component {
public:
    using Date = std::chrono::year_month_day;

    // A pointer click on a day cell.
    struct Click {
        bool right = false;
        int clickCount = 1;
    };

    Date today;
    Date targetDate;
    Date firstDOM;
    SelectedButton selected;
    std::map<Date, ButtonEventData> events;

    Ref<Button> prevMonth, nextMonth, currentMonth, currentYear;
    Ref<SceneObject> DOMContainer;
    Template DOM_selected, DOM_active, DOM_locked; // today, an ordinary day, a previous-month filler
    Sprite background;
    Ref<Button> btn_show;
    Ref<SceneObject> calendar; // the pop-up's root; the DOT picker's is named "CalendarDOT"

    Notification<ButtonEventData&> OnButtonClicked, OnButtonDoubleClicked, OnButtonRightClicked;
    Notification<const SelectedButton&> OnSelectionChanged;
    Notification<Date /*previous*/, Date /*shown*/> OnMonthChanged;
    Notification<> OnCalendarUpdated;
    Notification<const ButtonEvent&> OnEventCreated;              // the first event added
    Notification<const std::vector<ButtonEvent>&> OnEventRemoved; // the day's remaining events

    void start() override;
    void UpdateCalandarDisplay();
    void GenerateDOM();
    void BtnChangeMonth(bool prev);
    void BtnDayViewEvents(Button& button);
    void SendClickEvents(Click click, ButtonEventData& record);
    // A tap beside the calendar: the pop-up closes and the opener keeps its text.
    void closeWithoutChoice();

    // The event API. A day is a day number of the shown month; a number the month does not
    // have changes nothing and reads as no events and no thumbnail.
    void ReloadDay(int day); // shows the day's thumbnail on its cell again
    std::vector<ButtonEvent> GetEvents(int day) const;
    Sprite GetButtonThumbnail(int day) const;
    void SetEventThumbnail(int day, Sprite picture);
    void AddEvent(int day, std::string name, Sprite picture, bool useAsThumbnail);
    void AddEvent(int day, ButtonEvent event, bool useAsThumbnail);
    // Adds every event of the list; the thumbnail event's picture, when given, becomes the day's
    // thumbnail.
    void AddEvent(int day, const std::vector<ButtonEvent>& list, const ButtonEvent* thumbnail);
    // Removes the day's events equal to the given one (same name, date and picture).
    void RemoveEvent(int day, const ButtonEvent& event);
    void RemoveEvent(int day, const std::vector<ButtonEvent>& list);
    void RemoveAllEvents(int day);

    // The local date of the device.
    static Date localToday();

private:
    void closeThroughWarranty();
    SceneObject& appendCell(const Template& cell, std::string name);
    // The record of a day of the shown month; null for a day the month does not have.
    ButtonEventData* dayRecord(int day);
    const ButtonEventData* dayRecord(int day) const;
    std::optional<Date> shownDay(int day) const;
    void eventsAdded(int day, ButtonEventData& record, size_t before);
    void eventsRemoved(int day, ButtonEventData& record);
};
