#pragma once
#include <string>

// Sort record of a result row by brand.
struct LlantaMarca {
    std::string coni, product_id, description;
    int rin = 0;
    std::string characteristic, mesure;
    int brand = 0;

    // This record's brand minus the other's; a missing other gives 1.
    int CompareTo(const LlantaMarca* other) const { return other == nullptr ? 1 : brand - other->brand; }
};
