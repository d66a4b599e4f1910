/*
 * Checks the arithmetic and text rules used to find compatible tyre sizes. A window of admitted
 * diameters and widths is computed from an original size, written as text and parsed back, so both
 * directions must agree on one format. Its bounds are inclusive and hold to the hundredth, which
 * float noise must not upset. The last test covers how a vehicle class leads to a parameter prefix
 * and a column, and how a rim is raised.
 */
#include "selector/FiltrosTireSelector.h"
#include "selector/ToleranceWindow.h"
#include "selector/TyreRecords.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(CompatibleSizes, WindowsOfAnOriginalSize) {
    struct Case {
        float diameter;
        ToleranceParameters parameters;
        const char* width;
        const char* text;
    };
    // The text holds upper diameter, lower diameter, upper width, lower width and rim. The first
    // two parameters are percentages up and down: 631.9 * 1.025 = 647.6975 gives 647.7, and 631.9
    // * 0.985 gives 622.42. The width moves by plain units, 205 to 215 and 195. Trailing zeros are
    // dropped.
    for (const auto& c : {Case{631.9f, {3, 3, 10, 10}, "205", "650.86_612.94_215_195_16"},
                          Case{631.9f, {2.5f, 1.5f, 10, 10}, "205", "647.7_622.42_215_195_16"},
                          Case{640, {0, 0, 0, 0}, "225", "640_640_225_225_16"},
                          Case{603, {3.5f, 3, 20, 20}, "185", "624.1_584.91_205_165_16"}}) {
        const auto window = ToleranceWindow::compute(c.diameter, c.width, "16", c.parameters);
        ASSERT_TRUE(window) << c.text;
        EXPECT_EQ(window->text(), c.text);
        const auto back = ToleranceWindow::parse(window->text());
        ASSERT_TRUE(back);
        EXPECT_EQ(back->text(), c.text);
    }
}

TEST(CompatibleSizes, NumbersThatAreNoNumbersGiveNoWindow) {
    // The width has a letter O between its digits, so the whole text must be numeric, not just its
    // start.
    EXPECT_FALSE(ToleranceWindow::compute(631.9f, "2O5", "16", {3, 3, 10, 10}));
    EXPECT_FALSE(
        ToleranceWindow::compute(std::numeric_limits<float>::quiet_NaN(), "205", "16", {3, 3, 10, 10}));
    EXPECT_FALSE(ToleranceWindow::parse("650.86_x_215_195_16"));
    EXPECT_FALSE(ToleranceWindow::parse("650.86_612.94_215"));
}

TEST(CompatibleSizes, HundredthsAndInclusiveBounds) {
    struct Hundredths {
        float value;
        long long expected;
    };
    for (auto [value, expected] : {Hundredths{650.86f, 65086}, {612.9f, 61290}, {640, 64000}, {99.5f, 9950}})
        EXPECT_EQ(hundredths(value), expected) << value;

    const auto window = ToleranceWindow::compute(631.9f, "205", "16", {3, 3, 10, 10});
    ASSERT_TRUE(window);
    struct Match {
        long long width;
        float diameter;
        bool admitted;
    };
    // 612.9 counts as 61290 and falls below the lower bound of 61294, while 612.94 and 650.86 lie
    // exactly on the bounds and pass. 650.87 is one hundredth too much.
    for (auto [width, diameter, admitted] : {Match{205, 640, true},
                                             {205, 612.9f, false},
                                             {205, 650.86f, true},
                                             {205, 612.94f, true},
                                             {225, 640, false},
                                             {195, 631.9f, true},
                                             {215, 650.87f, false}})
        EXPECT_EQ(window->admits(width, diameter), admitted) << width << " " << diameter;
    // An upper bound below the lower one admits nothing.
    EXPECT_FALSE((ToleranceWindow{600, 650, 215, 195, "16"}.admits(205, 630)));
}

TEST(CompatibleSizes, ParameterPrefixesAndClassColumns) {
    using namespace TyreRecords;
    struct Case {
        const char* vehicleClass;
        const char* prefix;
        const char* column;
    };
    // A prefix does not prove that a column exists: the heading text and the empty class both give
    // AUTO but have no column.
    for (auto [vehicleClass, prefix, column] : {Case{"AUTOMOVIL", "AUTO", "automovil"},
                                                {"PICK UP", "PICK", "pick_up"},
                                                {"SUV / TODO TERRENO", "SUV", "suv_todo_terreno"},
                                                {"VAN", "VAN", "van"},
                                                {"TIPO DE VEHÍCULO", "AUTO", nullptr},
                                                {"", "AUTO", nullptr},
                                                {"CAMIÓN", "", nullptr}}) {
        EXPECT_EQ(parameterPrefix(vehicleClass), prefix) << vehicleClass;
        const auto found = classColumn(vehicleClass);
        EXPECT_EQ(found.has_value(), column != nullptr) << vehicleClass;
        if (found && column) {
            EXPECT_EQ(*found, column);
        }
    }
    EXPECT_EQ(raisedRim("16", 1), "17");
    EXPECT_EQ(raisedRim("15", 2), "17");
    EXPECT_FALSE(raisedRim("*RIN", 1));
}
