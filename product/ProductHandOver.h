#pragma once
#include <memory>
#include <string>
#include <vector>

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

// What a detail panel hands to the technical-sheet document: its product with the chosen size,
// and the article codes it has collected, as the panel's own list object.
struct SheetHandOver {
    ProductHandOver product;
    std::shared_ptr<std::vector<std::string>> product_codigo;
};
