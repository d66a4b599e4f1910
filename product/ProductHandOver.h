#pragma once
#include <string>

// The product an opener hands to a fresh detail panel: the panel's hand-over fields, written
// into it in the same step as the cloning, before its start step runs. `product_mesure` is
// empty when the panel opens without a chosen size.
struct ProductHandOver {
    std::string product_id;
    std::string product_marca;
    std::string product_frase;
    std::string product_nombre;
    std::string product_foto;
    std::string product_mesure;
};
