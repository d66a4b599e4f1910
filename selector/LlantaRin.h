#pragma once
#include <string>

// Sort record of the rim order: a size key's width, series and rim.
struct LlantaRin {
    std::string ancho;
    std::string serie;
    int rin = 0;

    // This record's rim minus the other's; a missing other gives 1.
    int CompareTo(const LlantaRin* other) const { return other == nullptr ? 1 : rin - other->rin; }
};
