#pragma once
#include <array>
#include <string_view>

// The month names of the calendar, by month number 1 to 12, as the pop-up shows them.
enum class Months {
    Enero = 1,
    Febrero,
    Marzo,
    Abril,
    Mayo,
    Junio,
    Julio,
    Agosto,
    Septiembre,
    Octubre,
    Noviembre,
    Deciembre
};

inline std::string_view monthName(unsigned month) {
    static constexpr std::array<std::string_view, 12> names{
        "Enero", "Febrero", "Marzo",      "Abril",   "Mayo",      "Junio",
        "Julio", "Agosto",  "Septiembre", "Octubre", "Noviembre", "Deciembre"};
    return month >= 1 && month <= 12 ? names[month - 1] : std::string_view();
}
