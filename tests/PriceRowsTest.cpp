/*
 * Checks the row totals of the tyre and service tables and the choice of VAT rate as pure text
 * functions, with no screen or engine running. Each test walks a table of typed inputs beside the
 * exact text expected, and every failure prints its inputs. The tyre and service rows are tested
 * apart because they round and treat bad input differently.
 */
#include "quotation/Calcular_precio.h"
#include "quotation/Calcular_precio_adicionales.h"
#include "quotation/Calcular_total.h"

#include <gtest/gtest.h>

namespace {
// The first entry of each table names this type so that the element type of the list can be
// deduced; the others are bare braces.
struct RowCase {
    const char* quantity;
    const char* price;
    const char* discount;
    const char* total;
};

// Worked case: 4 x 118.40 = 473.60, less 10% = 426.24. A negative discount adds, so 100 with -10
// gives 110. A zero or unreadable quantity gives the short "$0", while an unreadable price still
// goes through the money format and gives "$0.00".
TEST(TyreRowTotal, QuantityTimesPriceLessDiscount) {
    for (auto [quantity, price, discount, total] :
         {RowCase{"4", "$118.40", "10", "$426.24"},
          {"4", "$118.40", "", "$473.60"},
          {"4", "$118.40", "0", "$473.60"},
          {"4", "$118.40", "100", "$0.00"},
          {"0", "$118.40", "", "$0"},
          {"", "$118.40", "", "$0"},
          {"2", "$1,200.00", "", "$2,400.00"},
          {"1", "118.40", "", "$118.40"},
          {"3", "$0.335", "", "$1.01"},
          {"1", "$100", "-10", "$110.00"},
          // Text that is not a number: the quantity counts as empty, the price as 0, the discount as empty.
          {"x", "$118.40", "", "$0"},
          {"2", "$abc", "", "$0.00"},
          {"2", "$10", "%", "$20.00"}})
        EXPECT_EQ(Calcular_precio::total(quantity, price, discount), total)
            << quantity << " x " << price << " - " << discount;
}

// The price is rounded to cents before it is multiplied: 0.335 becomes 34 cents, and three of them
// make $1.02, where the tyre row gives $1.01. Here a plain "0" quantity gives "$0.00", and an
// empty or unreadable price gives "$0".
TEST(ServiceRowTotal, PriceInCentsTimesSinglePrecisionQuantity) {
    for (auto [quantity, price, discount, total] : {RowCase{"2", "25", "", "$50.00"},
                                                    {"2", "25", "10", "$45.00"},
                                                    {"0", "25", "", "$0.00"},
                                                    {"$0", "25", "", "$0"},
                                                    {"", "25", "", "$0"},
                                                    {"2", "", "", "$0"},
                                                    {"3", "0.335", "", "$1.02"},
                                                    {"1.5", "10", "", "$15.00"},
                                                    {"1", "25", "100", "$0.00"},
                                                    {"a", "25", "", "$0"},
                                                    {"2", "2a", "", "$0"},
                                                    {"2", "25", "x", "$50.00"},
                                                    {"1", "1234.5", "", "$1,234.50"}})
        EXPECT_EQ(Calcular_precio_adicionales::total(quantity, price, discount), total)
            << quantity << " x " << price << " - " << discount;
}

TEST(VatRate, PickedByCountryFromTheRatesString) {
    // Seven rates that all differ, so a country that reads another country's position shows.
    const char* rates = "12_13_18_16_19_20_15";
    struct Case {
        const char* pais;
        std::optional<std::string> rate;
    };
    for (auto [pais, rate] : {Case{"ecuador", "12"},
                              {"bolivia", "13"},
                              {"peru", "18"},
                              {"venezuela", "16"},
                              {"colombia", "19"},
                              {"chile", "20"},
                              {"mexico", "15"},
                              {"argentina", std::nullopt},
                              {"", std::nullopt}})
        EXPECT_EQ(Calcular_total::rateOf(rates, pais), rate) << pais;
    // Position 0 belongs to Ecuador, and the decimal part stays.
    EXPECT_EQ(Calcular_total::rateOf("12.5_13", "ecuador"), "12.5"); // the caption keeps the text as stored
    // Mexico reads the seventh position, which two rates do not reach.
    EXPECT_EQ(Calcular_total::rateOf("12_13", "mexico"),
              std::nullopt); // a short string leaves the rate unset
}
} // namespace
