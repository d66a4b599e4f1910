#pragma once
#include "platform/core/Color.h"

#include <string_view>

// The maker's three brands: id, folder word, packaged logo and the brand colour with the colour
// of text over it ("1" Veltrano, "2" Halvorn, "3" Tessaro, offered only in Mexico).
struct Brand {
    const char* id;
    const char* folder; // the word of the brand's icon folders ("veltrano190x216", ...)
    const char* logo;   // the packaged logo resource
    Color colour;
    Color text;
};

inline constexpr Brand kBrands[] = {
    {"1", "veltrano", "images/ico_veltrano", {249, 164, 49, 255}, Color::black()},
    {"2", "halvorn", "images/ico_halvorn", {201, 35, 39, 255}, Color::white()},
    {"3", "tessaro", "images/ico_tessaro", {29, 95, 164, 255}, Color::white()},
};

// The brand of an id text ("1", "2" or "3"); null for any other text.
inline const Brand* brandById(std::string_view id) {
    for (const Brand& brand : kBrands)
        if (id == brand.id) return &brand;
    return nullptr;
}
