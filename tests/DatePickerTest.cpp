#include "catalogue/LoadJSONS.h"
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "platform/engine/Engine.h"
#include "platform/engine/PointerEvent.h"

#include "platform/drivers/PointerRouter.h"
#include "support/TestApp.h"
#include "tools/Calendar.h"
#include "tools/CalendarButton.h"
#include "tools/Garantia.h"

#include <gtest/gtest.h>

using namespace std::chrono;

namespace {
// The DOT and today pickers of the screen "ToolBox", with today fixed at 7 March 2025.
class DatePicker : public ::testing::Test {
protected:
    void SetUp() override {
        LoadJSONS::_instance = std::make_shared<LoadJSONS>();
        app.start("ToolBox");
        app.frames(1);
        app.driver->tap("btn_dot");
        app.frames(1); // the picker starts when first shown
    }
    Calendar& picker(const char* name = "CalendarDOT") {
        return *app.engine->root().findDescendant(name)->get<Calendar>();
    }
    // Shows a month of the DOT picker.
    void show(Calendar::Date date, Calendar::Date today = 2025y / March / 7d) {
        Calendar& calendar = picker();
        calendar.today = today;
        calendar.targetDate = date;
        calendar.UpdateCalandarDisplay();
        app.frames(1);
    }
    // The cells of the DOT picker's grid as "name:number".
    std::vector<std::string> cells() {
        std::vector<std::string> shown;
        for (const auto& cell : picker().DOMContainer->children())
            if (cell->alive()) shown.push_back(cell->name + ":" + cell->child(1)->get<Label>()->text);
        return shown;
    }
    std::string label(const Ref<Button>& button) { return button->obj().getInChildren<Label>(true)->text; }
    bool shown(const char* name) { return app.engine->root().findDescendant(name)->activeInHierarchy(); }

    TestApp app;
};

TEST_F(DatePicker, GridStartsOnSundayWithThePreviousMonthsLastDays) {
    struct Case {
        Calendar::Date month;
        std::vector<std::string> fillers;
        int days;
    };
    for (const auto& [month, fillers, days] : {
             Case{2024y / September / 1d, {}, 30},
             {2024y / June / 15d,
              {"Prev_Day 1:26", "Prev_Day 2:27", "Prev_Day 3:28", "Prev_Day 4:29", "Prev_Day 5:30",
               "Prev_Day 6:31"},
              30},
             {2024y / February / 10d,
              {"Prev_Day 1:28", "Prev_Day 2:29", "Prev_Day 3:30", "Prev_Day 4:31"},
              29},
             {2025y / January / 31d, {"Prev_Day 1:29", "Prev_Day 2:30", "Prev_Day 3:31"}, 31},
         }) {
        show(month);
        const auto grid = cells();
        ASSERT_EQ(grid.size(), fillers.size() + static_cast<size_t>(days))
            << static_cast<unsigned>(month.month());
        EXPECT_EQ(std::vector(grid.begin(), grid.begin() + static_cast<long>(fillers.size())), fillers);
        EXPECT_EQ(grid[fillers.size()], "Day 1:1");
        EXPECT_EQ(grid.back(), "Day " + std::to_string(days) + ":" + std::to_string(days));
        EXPECT_EQ(picker().firstDOM, month.year() / month.month() / 1d);
    }
}

TEST_F(DatePicker, HeaderNamesTheMonthsAroundTheShownOne) {
    struct Case {
        Calendar::Date month;
        const char *previous, *current, *next, *year;
    };
    for (auto [month, previous, current, next, year] : {
             Case{2025y / January / 10d, "Deciembre", "Enero", "Febrero", "2025"},
             {2024y / December / 10d, "Noviembre", "Deciembre", "Enero", "2024"},
             {2024y / September / 1d, "Agosto", "Septiembre", "Octubre", "2024"},
         }) {
        show(month);
        EXPECT_EQ(label(picker().prevMonth), previous);
        EXPECT_EQ(label(picker().currentMonth), current);
        EXPECT_EQ(label(picker().nextMonth), next);
        EXPECT_EQ(label(picker().currentYear), year);
    }
}

TEST_F(DatePicker, MonthButtonsStepToTheSameDayOrTheMonthsLast) {
    show(2024y / January / 31d);
    app.driver->tap("btn_mes_siguiente");
    EXPECT_EQ(picker().targetDate, 2024y / February / 29d);
    EXPECT_EQ(label(picker().currentMonth), "Febrero");
    app.driver->tap("btn_mes_anterior");
    app.driver->tap("btn_mes_anterior");
    EXPECT_EQ(picker().targetDate, 2023y / December / 29d);
    EXPECT_EQ(label(picker().currentYear), "2023");
    app.frames(1);
    EXPECT_EQ(cells().size(), 5u + 31u); // December 2023 begins on a Friday
}

TEST_F(DatePicker, TodayIsMarkedOnlyInItsOwnMonthAndYear) {
    const Color todayColour = Color{249, 164, 49, 255};
    show(2025y / March / 1d);
    auto colourOf = [&](const char* name) {
        return picker().DOMContainer->findChild(name)->get<Image>()->color;
    };
    EXPECT_EQ(colourOf("Day 7"), todayColour);
    EXPECT_NE(colourOf("Day 8"), todayColour);
    show(2024y / March / 1d);
    EXPECT_NE(colourOf("Day 7"), todayColour);
}

TEST_F(DatePicker, PickWritesTheDateOnTheOpenerAndClosesThePicker) {
    show(2025y / March / 1d);
    ASSERT_TRUE(app.driver->tap("Day 7"));
    EXPECT_EQ(app.driver->text("btn_dot"), "7/3/2025");
    EXPECT_FALSE(shown("CalendarDOT"));
    EXPECT_FALSE(Garantia::_instance->calendarDOTActive);
    EXPECT_EQ(picker().selected.date, 2025y / March / 7d);

    // Shown again, it keeps the month last viewed; the today picker writes on its own button.
    app.driver->tap("btn_dot");
    EXPECT_EQ(label(picker().currentMonth), "Marzo");
    EXPECT_EQ(picker().targetDate.year(), 2025y);
    app.driver->tapAt(app.engine->find("btn_today")->worldRect().centre()); // the backdrop closes it
    app.driver->tap("btn_today");
    app.frames(1);
    EXPECT_FALSE(shown("CalendarDOT"));
    Calendar& today = picker("CalendarToday");
    today.targetDate = 2024y / November / 20d;
    today.UpdateCalandarDisplay();
    app.frames(1);
    ASSERT_TRUE(app.driver->tap("Day 12"));
    EXPECT_EQ(app.driver->text("btn_today"), "12/11/2024");
    EXPECT_FALSE(shown("CalendarToday"));
    EXPECT_EQ(app.driver->text("btn_dot"), "7/3/2025");
}

TEST_F(DatePicker, PreviousMonthCellsAreNotPickable) {
    show(2025y / March / 1d);
    ASSERT_TRUE(app.driver->tap("Prev_Day 1"));
    EXPECT_TRUE(shown("CalendarDOT"));
    EXPECT_EQ(app.driver->text("btn_dot"), "Fecha DOT");
    EXPECT_FALSE(picker().selected.eventData);
}

TEST_F(DatePicker, DayRecordsAccumulateForEveryMonthShown) {
    picker().events.clear(); // the month shown at start is today's real month
    show(2025y / March / 1d);
    show(2025y / April / 1d);
    show(2025y / March / 1d);
    EXPECT_EQ(picker().events.size(), 31u + 30u);
    EXPECT_EQ(picker().events[2025y / March / 7d].button.get(),
              picker().DOMContainer->findChild("Day 7")->get<Button>());
}
TEST_F(DatePicker, DayEventsAndThumbnailsWithTheirNotifications) {
    show(2025y / March / 1d);
    Calendar& calendar = picker();
    std::vector<std::string> created;
    std::vector<size_t> remaining;
    calendar.OnEventCreated.add([&](const ButtonEvent& event) { created.push_back(event.name); });
    const int removedId = calendar.OnEventRemoved.add(
        [&](const std::vector<ButtonEvent>& left) { remaining.push_back(left.size()); });
    const auto picture = [](const char* name) {
        return std::make_shared<const Texture>(Texture{name, 1, 1, {0, 0, 0, 255}});
    };
    const Sprite rotation = picture("rotacion"), alignment = picture("alineacion"), flag = picture("aviso");
    const auto cellPicture = [&](const char* cell) {
        return calendar.DOMContainer->findChild(cell)->child(0)->get<Image>()->sprite;
    };

    calendar.AddEvent(7, "Rotación", rotation, true);
    calendar.AddEvent(7, ButtonEvent("Alineación", 2025y / March / 7d, alignment), false);
    ASSERT_EQ(calendar.GetEvents(7).size(), 2u);
    EXPECT_EQ(calendar.GetEvents(7)[0].time, 2025y / March / 7d);
    EXPECT_TRUE(calendar.GetEvents(7)[0].useAsPreviewPicture);
    EXPECT_FALSE(calendar.GetEvents(7)[1].useAsPreviewPicture);
    EXPECT_EQ(calendar.GetButtonThumbnail(7), rotation);
    EXPECT_EQ(cellPicture("Day 7"), rotation);
    const std::vector<ButtonEvent> pair{ButtonEvent("Uno", 2025y / March / 8d),
                                        ButtonEvent("Dos", 2025y / March / 8d, flag)};
    calendar.AddEvent(8, pair, &pair[1]);
    EXPECT_EQ(cellPicture("Day 8"), flag);
    EXPECT_EQ(created, (std::vector<std::string>{"Rotación", "Alineación", "Uno"}));

    // Removing the event that gave the thumbnail takes it off the cell.
    calendar.RemoveEvent(7, calendar.GetEvents(7)[0]);
    EXPECT_EQ(calendar.GetEvents(7).size(), 1u);
    EXPECT_EQ(cellPicture("Day 7"), nullptr);
    calendar.RemoveEvent(8, pair);
    EXPECT_TRUE(calendar.GetEvents(8).empty());
    calendar.RemoveAllEvents(7);
    EXPECT_EQ(remaining, (std::vector<size_t>{1, 0, 0}));

    // A thumbnail set by hand is shown again when the month is drawn again.
    calendar.SetEventThumbnail(9, flag);
    show(2025y / April / 1d);
    EXPECT_EQ(calendar.GetButtonThumbnail(9), nullptr); // April's 9th
    show(2025y / March / 1d);
    EXPECT_EQ(cellPicture("Day 9"), flag);

    // A day the shown month does not have reads as empty and changes nothing; a removed
    // subscriber hears no more.
    show(2025y / April / 1d);
    calendar.AddEvent(31, "Nada", nullptr, true);
    EXPECT_TRUE(calendar.GetEvents(31).empty());
    EXPECT_EQ(created.size(), 3u);
    calendar.OnEventRemoved.remove(removedId);
    calendar.RemoveAllEvents(1);
    EXPECT_EQ(remaining.size(), 3u);
}

// The cells tell the click kinds apart as the pointer delivers them: a right click notifies only
// its own subscribers and neither picks the day nor closes the picker.
TEST_F(DatePicker, ClickKindsReachTheirOwnNotifications) {
    show(2025y / March / 1d);
    Calendar& calendar = picker();
    std::vector<std::string> heard;
    calendar.OnButtonClicked.add([&](ButtonEventData&) { heard.push_back("click"); });
    calendar.OnButtonDoubleClicked.add([&](ButtonEventData&) { heard.push_back("double"); });
    calendar.OnButtonRightClicked.add([&](ButtonEventData&) { heard.push_back("right"); });
    const std::string opener = label(calendar.btn_show);

    ASSERT_TRUE(app.driver->tap("Day 5", PointerButton::Secondary)) << app.driver->lastError();
    EXPECT_EQ(heard, std::vector<std::string>{"right"});
    EXPECT_TRUE(shown("CalendarDOT"));
    EXPECT_EQ(label(calendar.btn_show), opener);
    EXPECT_FALSE(calendar.selected.gameObject);

    // A left click picks the day, which closes the picker through the warranty panel.
    ASSERT_TRUE(app.driver->tap("Day 5"));
    EXPECT_EQ(heard.back(), "click");
    EXPECT_FALSE(shown("CalendarDOT"));
    EXPECT_EQ(label(calendar.btn_show), "5/3/2025");

    // Without a warranty panel to close it, the picker stays open for a second click: on the same
    // cell within half a second it is a double click, later or on another cell a single one.
    Garantia::_instance = nullptr;
    ASSERT_TRUE(app.driver->tap("btn_dot"));
    app.driver->wait(0.6);
    heard.clear();
    ASSERT_TRUE(app.driver->doubleTap("Day 5")) << app.driver->lastError();
    app.driver->wait(0.6);
    ASSERT_TRUE(app.driver->tap("Day 5"));
    ASSERT_TRUE(app.driver->tap("Day 6"));
    EXPECT_EQ(heard, (std::vector<std::string>{"click", "double", "click", "click"}));
}

Vec2 centreOf(const Rect& r) {
    return {r.x + r.width / 2, r.y + r.height / 2};
}
bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Either picker, in either search mode, opens clear of the depth field, the two date buttons and
// "Calcular".
TEST_F(DatePicker, OpensClearOfTheDepthControlsInBothModes) {
    const auto tapWhere = [&](const char* control) {
        app.driver->tapAt(centreOf(app.engine->find(control)->worldRect()));
    };
    tapWhere("btn_dot"); // the backdrop closes it
    for (const char* mode : {"fil_medida", "fil_articulo"})
        for (const char* opener : {"btn_dot", "btn_today"}) {
            SCOPED_TRACE(std::string(mode) + " " + opener);
            app.driver->tap(mode);
            app.frames(2);
            app.driver->tap(opener);
            app.frames(1);
            const char* name = std::string(opener) == "btn_dot" ? "CalendarDOT" : "CalendarToday";
            ASSERT_TRUE(shown(name));
            const Rect calendar = app.engine->root().findDescendant(name)->worldRect();
            for (const char* control :
                 {"InputField_profundidad_actual", "btn_dot", "btn_today", "btn_calcular_garantia"})
                EXPECT_FALSE(overlap(calendar, app.engine->find(control)->worldRect())) << control;
            EXPECT_TRUE(overlap(calendar, app.engine->root().worldRect())) << "on the screen";
            tapWhere(opener); // the backdrop closes it
            ASSERT_FALSE(shown(name));
        }
}

// A tap beside the calendar only closes it: no date is written and what lies under the tap is
// not pressed. The back key still leaves for "Menu".
TEST_F(DatePicker, TapOutsideClosesWithoutAChoiceAndBackStillLeaves) {
    PointerRouter router(*app.engine);
    const Vec2 calcular = centreOf(app.engine->find("btn_calcular_garantia")->worldRect());
    ASSERT_TRUE(shown("CalendarDOT"));
    EXPECT_NE(router.hit(calcular), app.engine->find("btn_calcular_garantia"));
    router.pointerDown(calcular);
    router.pointerUp(calcular);
    app.frames(1);
    EXPECT_FALSE(shown("CalendarDOT"));
    EXPECT_FALSE(Garantia::_instance->calendarDOTActive);
    EXPECT_EQ(app.driver->text("btn_dot"), "Fecha DOT");
    EXPECT_TRUE(app.driver->popups().empty()) << "Calcular was not pressed";
    EXPECT_FALSE(picker().selected.eventData);

    // A tap on the calendar's own background keeps it open.
    app.driver->tap("btn_dot");
    app.frames(1);
    const Rect calendar = app.engine->root().findDescendant("CalendarDOT")->worldRect();
    const Vec2 blank{calendar.x + 8, calendar.y + calendar.height - 8};
    router.pointerDown(blank);
    router.pointerUp(blank);
    app.frames(1);
    EXPECT_TRUE(shown("CalendarDOT"));

    app.driver->key("back");
    app.frames(1);
    EXPECT_EQ(app.driver->text("text_loading"), "Cargando Menu...");
    for (int frame = 0; frame < 600 && app.engine->activeScreen() == "ToolBox"; ++frame)
        app.frames(1);
    EXPECT_EQ(app.engine->activeScreen(), "Menu");
}
} // namespace
