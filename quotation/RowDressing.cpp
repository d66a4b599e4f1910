/*
 * Finds a row's child by name and writes a text or a sprite into the controls it carries; a
 * missing child or control leaves the row as it was.
 */
#include "quotation/RowDressing.h"

#include "platform/controls/Image.h"
#include "platform/controls/InputField.h"
#include "platform/controls/Label.h"
#include "platform/engine/SceneObject.h"

#include <algorithm>
#include <memory>

namespace RowDressing {
void show(SceneObject& row, std::string_view child, const std::string& text) {
    SceneObject* object = row.findDescendant(child);
    if (object == nullptr) return;
    if (auto* label = object->get<Label>()) label->text = text;
    if (auto* input = object->get<InputField>()) input->setText(text);
}

void showPicture(SceneObject& row, std::string_view holder, const Sprite& picture) {
    SceneObject* frame = row.findDescendant(holder);
    // The search for "img" starts inside the holder, so an "img" elsewhere in the row stays
    // untouched.
    SceneObject* img = frame ? frame->findDescendant("img") : nullptr;
    if (img == nullptr) return;
    if (auto* image = img->get<Image>()) image->sprite = picture; // the picture carries its name
}
} // namespace RowDressing
