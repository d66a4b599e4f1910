#include "platform/core/Collation.h"

#include <gtest/gtest.h>

namespace {
using List = std::vector<std::string>;

TEST(Collation, SortsSelectionListsTheSpanishWay) {
    struct Case {
        List given;
        List sorted;
    };
    const Case cases[] = {
        // The header entry stays first; digits compare as characters, not as numbers.
        {{"35", "100", "*ANCHO", "9.5", "80", "205"}, {"*ANCHO", "100", "205", "35", "80", "9.5"}},
        {{"55", "45", "*SERIE", "50"}, {"*SERIE", "45", "50", "55"}},
        {{"9", "10", "*RIN"}, {"*RIN", "10", "9"}},
        // Accented names sit with their base letters; "ñ" is its own letter after "n".
        {{"Perú", "México", "*País", "Ecuador", "Bolivia", "Chile"},
         {"*País", "Bolivia", "Chile", "Ecuador", "México", "Perú"}},
        {{"oso", "ñu", "nube", "*X"}, {"*X", "nube", "ñu", "oso"}},
        // The header goes before letters and digits alike.
        {{"ZETA", "*NOMBRE DEL PRODUCTO", "4X4", "Alfa"}, {"*NOMBRE DEL PRODUCTO", "4X4", "Alfa", "ZETA"}},
    };
    for (const auto& [given, sorted] : cases) {
        List list = given;
        Collation::sortTexts(list);
        EXPECT_EQ(list, sorted) << given[0];
    }
}

TEST(Collation, CompareGivesTheSignOfTheOrder) {
    EXPECT_LT(Collation::compare("*País", "1"), 0);
    EXPECT_LT(Collation::compare("Ecuador", "México"), 0);
    EXPECT_GT(Collation::compare("ñ", "nz"), 0);
    EXPECT_EQ(Collation::compare("Perú", "Perú"), 0);
    EXPECT_NE(Collation::compare("peru", "Perú"), 0); // accents still decide between equals
}
} // namespace
