#include "quotation/RowDressing.h"

#include "platform/Image.h"
#include "platform/InputField.h"
#include "platform/Label.h"
#include "platform/SceneObject.h"

#include <algorithm>
#include <memory>

namespace RowDressing {
Sprite lowerLeftArea(const Sprite& picture, int width, int height) {
    if (!picture || (picture->width <= width && picture->height <= height)) return picture;
    Texture area;
    area.name = picture->name;
    area.width = std::min(width, picture->width);
    area.height = std::min(height, picture->height);
    area.rgba.reserve(static_cast<size_t>(area.width) * static_cast<size_t>(area.height) * 4);
    for (int row = picture->height - area.height; row < picture->height; ++row) {
        const auto begin = picture->rgba.begin() + static_cast<std::ptrdiff_t>(row) * picture->width * 4;
        area.rgba.insert(area.rgba.end(), begin, begin + area.width * 4);
    }
    return std::make_shared<const Texture>(std::move(area));
}

void show(SceneObject& row, std::string_view child, const std::string& text) {
    SceneObject* object = row.findDescendant(child);
    if (object == nullptr) return;
    if (auto* label = object->get<Label>()) label->text = text;
    if (auto* input = object->get<InputField>()) input->setText(text);
}

void showPicture(SceneObject& row, std::string_view holder, const Sprite& picture) {
    SceneObject* frame = row.findDescendant(holder);
    SceneObject* img = frame ? frame->findDescendant("img") : nullptr;
    if (img == nullptr) return;
    if (auto* image = img->get<Image>()) image->sprite = picture; // the picture carries its name
}
} // namespace RowDressing
