#pragma once
#include <string>
#include <string_view>

// What the number inputs of the quotation rows take, keystroke by keystroke: each check is given
// the text a keystroke would make and answers with the warning that refuses it, or with nothing
// when the row reads that text as typed. No input takes a sign, so no row total can be negative.
namespace RowInputs {
// Quantity of a tyre or service row: digits and one decimal point, at most 6 characters (a
// service row reads its quantity in single precision, exact up to 999999).
std::string quantity(std::string_view next);
// Unit price of a tyre row: a leading "$", digits, "," between groups of three and one decimal
// point, at most 12 characters.
std::string tyrePrice(std::string_view next);
// Unit price of a service row, read as a plain number: digits and one decimal point, at most 12
// characters.
std::string servicePrice(std::string_view next);
// Discount in percent: digits and one decimal point, from 0 to 100.
std::string discount(std::string_view next);

inline constexpr const char* kQuantity =
    "La cantidad solo admite números y un punto decimal, hasta 6 caracteres.";
inline constexpr const char* kTyrePrice =
    "El precio unitario solo admite números, comas entre miles y un punto decimal, hasta 12 caracteres.";
inline constexpr const char* kServicePrice =
    "El precio unitario solo admite números y un punto decimal, hasta 12 caracteres.";
inline constexpr const char* kDiscount = "El descuento solo admite números y un punto decimal.";
inline constexpr const char* kDiscountRange = "El descuento debe estar entre 0 y 100.";
} // namespace RowInputs
