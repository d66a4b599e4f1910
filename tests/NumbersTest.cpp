/*
 * Checks the number helpers on fixed tables: writing a float as plain decimal text, reading
 * numbers from text, and rounding to whole numbers. The expected values depend on single
 * precision, so the inputs have to stay float.
 */
#include "platform/core/Numbers.h"

#include <gtest/gtest.h>

// Leading zeros do not count as digits, so 0.001234567 keeps all seven. Minus zero loses its sign,
// but a tiny negative value keeps it.
TEST(Numbers, GeneralDecimalFormHasAtMostSevenSignificantDigitsAndNoExponent) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {{0.9f, "0.9"},
                          {0.3f + 0.3f + 0.3f, "0.9"},
                          {1.0f, "1"},
                          {-0.0f, "0"},
                          {-0.00000001f, "-0.00000001"},
                          {118.4f, "118.4"},
                          {0.25f, "0.25"},
                          {1234567.8f, "1234568"},
                          {0.001234567f, "0.001234567"},
                          {-12.5f, "-12.5"},
                          {1e9f, "1000000000"},
                          // From 10,000,000 on the digits after the seventh read as zeros.
                          {10000000.0f, "10000000"},
                          {12345678.0f, "12345680"},
                          {55000408.0f, "55000410"},
                          {123456789.0f, "123456800"},
                          {-12345678.0f, "-12345680"},
                          {99999999.0f, "100000000"},
                          {631.9f, "631.9"},
                          {115.779297f, "115.7793"},
                          {9999999.0f, "9999999"}};
    for (const auto& c : cases)
        EXPECT_EQ(Numbers::formatGeneral(c.value), c.text) << c.value;
}

// Blanks around a number are allowed, but blanks alone are not. A comma, trailing letters, "nan"
// and a value too large for the type such as "1e999" give no value instead of a partial one.
TEST(Numbers, ParsingTakesTheWholeTextWhateverTheLocale) {
    EXPECT_EQ(Numbers::parseFloat(" 118.40 "), 118.4f);
    EXPECT_EQ(Numbers::parseDouble("-3"), -3.0);
    EXPECT_EQ(Numbers::parseInt("16"), 16);
    for (const char* bad : {"", "2,5", "2,5a", "abc", "1e999", "nan", " "})
        EXPECT_FALSE(Numbers::parseFloat(bad)) << bad;
}

// An exact half goes to the even neighbour; every other value is floor(v + 0.5), or ceil(v - 0.5)
// below zero, with the addition in single precision (so it may round up where the sum is a tie).
TEST(Numbers, RoundingToWholeNumbersFollowsTheSinglePrecisionSteps) {
    struct Case {
        float value, rounded;
    };
    // For 0.49999997 the sum with 0.5 lies halfway between two floats and becomes 1, so the result
    // is 1 and not 0. At 8388609 floats are one apart, so adding 0.5 ties and goes to the even
    // 8388610.
    const Case cases[] = {{2.5f, 2},
                          {3.5f, 4},
                          {-2.5f, -2},
                          {-3.5f, -4},
                          {37.5f, 38},
                          {62.5f, 62},
                          {87.5f, 88},
                          {12.5000019f, 13},
                          {50.0000076f, 50},
                          {-8.8235302f, -9},
                          {1.4f, 1},
                          {-1.4f, -1},
                          {0.49999997f, 1},
                          {-0.49999997f, -1},
                          {0, 0},
                          {8388608.0f, 8388608},
                          {8388609.0f, 8388610},
                          {16777215.0f, 16777216},
                          {16777216.0f, 16777216}};
    for (const auto& c : cases)
        EXPECT_EQ(Numbers::roundHalfEven(c.value), c.rounded) << c.value;
}
