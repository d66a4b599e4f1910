#pragma once
#include "platform/core/Json.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

class SceneObject;

// The size result rows the detail panels list: "mesure - (ic_iv)" texts, read back from a row,
// and the row's add-to-quotation step.
namespace SizeResultRows {
// The size result text of a size record: its size, " - (", its load index and speed rating, ")".
std::string text(std::string_view mesure, std::string_view icIv);
// The size and the load index of a size result text.
std::pair<std::string, std::string> split(const std::string& text);
bool holds(const std::vector<std::string>& list, const std::string& text);
// The text a listed row shows.
std::string rowText(SceneObject& row);
// Saves the cart item key of the row's size: the last priced record of `records` whose size and
// load index match the row. A size without one is refused with "Item no existe en inventario.";
// a key already in the cart is not saved again. Either way of saving disables the row's add
// button and remembers the row's text in `added`.
void addToCart(JsonValue records, const std::string& productId, SceneObject& row,
               std::vector<std::string>& added);
} // namespace SizeResultRows
