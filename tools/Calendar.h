#pragma once
#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/Template.h"
#include "platform/Texture.h"
#include "tools/ButtonEventData.h"
#include "tools/SelectedButton.h"

#include <chrono>
#include <functional>
#include <map>
#include <vector>

// A month calendar pop-up: the shown month's name between the previous and next month's names,
// the year, and a grid of day cells starting on Sunday, led by the last days of the previous
// month. Picking a day writes it as d/m/yyyy onto the button that opened the pop-up and closes
// the pop-up through the warranty panel; a tap beside the calendar closes it without a choice.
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

    std::vector<std::function<void(ButtonEventData&)>> OnButtonClicked, OnButtonDoubleClicked,
        OnButtonRightClicked;
    std::vector<std::function<void(const SelectedButton&)>> OnSelectionChanged;
    std::vector<std::function<void(Date previous, Date shown)>> OnMonthChanged;
    std::vector<std::function<void()>> OnCalendarUpdated;

    void start() override;
    void UpdateCalandarDisplay();
    void GenerateDOM();
    void BtnChangeMonth(bool prev);
    void BtnDayViewEvents(Button& button);
    void SendClickEvents(Click click, ButtonEventData& record);
    // A tap beside the calendar: the pop-up closes and the opener keeps its text.
    void closeWithoutChoice();

    // The local date of the device.
    static Date localToday();

private:
    void closeThroughWarranty();
    SceneObject& appendCell(const Template& cell, std::string name);
};
