/*
 * Derives a cart key from a size record and judges whether its price can be quoted.
 */
#include "product/CartItemKey.h"

#include <algorithm>

std::string cartItemKey(std::string_view productId, JsonValue sizeRecord) {
    std::string key(productId);
    // The order is part of the key: changing it would stop saved keys from matching.
    for (const char* field : {"width", "series", "ring", "ic_iv", "characteristic", "mesure", "price"}) {
        key += '_';
        key += sizeRecord[field].text();
    }
    return key;
}

bool quotablePrice(JsonValue sizeRecord) {
    std::string price(sizeRecord["price"].text());
    // Makes "N / A" equal "N/A" and a price of blanks empty.
    std::erase(price, ' ');
    return !price.empty() && price != "N/A";
}
