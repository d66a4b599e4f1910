#pragma once
#include "platform/pictures/Texture.h"

#include <string>
#include <string_view>

class SceneObject;

// Dressing of a cloned quotation row: its texts and its picture.
namespace RowDressing {
// Writes a text into the row's child of that name, whether it is a label or an input field.
void show(SceneObject& row, std::string_view child, const std::string& text);
// Puts a picture into the "img" object of the row's child of that name.
void showPicture(SceneObject& row, std::string_view holder, const Sprite& picture);
} // namespace RowDressing
