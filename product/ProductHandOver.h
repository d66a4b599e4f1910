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

// Writes the hand-over fields into anything that carries them under their names (a detail
// panel, the technical-sheet document).
template <class Receiver> void writeHandOver(Receiver& receiver, const ProductHandOver& product) {
    receiver.product_id = product.product_id;
    receiver.product_marca = product.product_marca;
    receiver.product_frase = product.product_frase;
    receiver.product_nombre = product.product_nombre;
    receiver.product_foto = product.product_foto;
    receiver.product_mesure = product.product_mesure;
}

// What a detail panel hands to the technical-sheet document: its product with the chosen size,
// and the article codes it has collected, as the panel's own list object.
struct SheetHandOver {
    ProductHandOver product;
    std::shared_ptr<std::vector<std::string>> product_codigo;
};
