#pragma once
#include "platform/Json.h"

#include <string>
#include <string_view>

// The text that names one quoted tyre size in the saved cart: the product id and the size
// record's width, series, rim, load index and speed rating, characteristic, size text and price,
// joined by "_", each as its text form, unchanged.
std::string cartItemKey(std::string_view productId, JsonValue sizeRecord);

// Whether a size record's price can be quoted: present, not empty and, with its blanks
// removed, not "N/A".
bool quotablePrice(JsonValue sizeRecord);
