#include "catalogue/LoadJSONS.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/PointerRouter.h"
#include "support/TestApp.h"
#include "tools/Calendar.h"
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

Vec2 centreOf(const Rect& r) {
    return {r.x + r.width / 2, r.y + r.height / 2};
}
bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Either picker, in either search mode, opens clear of the depth field, the two date buttons and
// "Calcular".
TEST_F(DatePicker, OpensClearOfTheDepthControlsInBothModes) {
    app.driver->tap("btn_dot"); // closed again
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
            app.driver->tap(opener); // closes it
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
