#include "platform/Numbers.h"

#include <gtest/gtest.h>

TEST(Numbers, GeneralDecimalFormHasAtMostSevenSignificantDigitsAndNoExponent) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {{0.9f, "0.9"},     {0.3f + 0.3f + 0.3f, "0.9"},   {1.0f, "1"},
                          {-0.0f, "0"},      {-0.00000001f, "-0.00000001"}, {118.4f, "118.4"},
                          {0.25f, "0.25"},   {1234567.8f, "1234568"},       {0.001234567f, "0.001234567"},
                          {-12.5f, "-12.5"}, {1e9f, "1000000000"}};
    for (const auto& c : cases)
        EXPECT_EQ(Numbers::formatGeneral(c.value), c.text) << c.value;
}

TEST(Numbers, ParsingTakesTheWholeTextWhateverTheLocale) {
    EXPECT_EQ(Numbers::parseFloat(" 118.40 "), 118.4f);
    EXPECT_EQ(Numbers::parseDouble("-3"), -3.0);
    EXPECT_EQ(Numbers::parseInt("16"), 16);
    for (const char* bad : {"", "2,5", "2,5a", "abc", "1e999", "nan", " "})
        EXPECT_FALSE(Numbers::parseFloat(bad)) << bad;
    EXPECT_EQ(Numbers::roundHalfEven(2.5f), 2.0f);
    EXPECT_EQ(Numbers::roundHalfEven(3.5f), 4.0f);
}
