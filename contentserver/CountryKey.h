#pragma once
#include <string>
#include <string_view>

// The country key of a country name as shown to the seller: Spanish lower-casing (Unicode-aware,
// so "MÉXICO" reads "méxico"), then á, é, í, ó, ú read as a, e, i, o, u. "México" -> "mexico".
std::string countryKey(std::string_view shownName);
