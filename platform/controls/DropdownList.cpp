#include "platform/controls/DropdownList.h"

#include "platform/controls/Dropdown.h"
#include "platform/engine/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace {
// A row never gets shorter than a comfortable finger target, nor than the control.
constexpr float kMinimumRow = 44;
} // namespace

DropdownList DropdownList::of(const SceneObject& object, const Dropdown& dropdown) {
    const Rect r = object.worldRect();
    DropdownList list;
    list.count = std::max(static_cast<int>(dropdown.options().size()), 1);
    list.rowHeight = std::max(r.height, kMinimumRow);
    const float below = std::clamp(r.y, 0.0f, kCanvasHeight);
    const float above = std::clamp(kCanvasHeight - r.y - r.height, 0.0f, kCanvasHeight);
    const float needed = list.rowHeight * static_cast<float>(list.count);
    const bool downwards = needed <= below || below >= above;
    const float room = downwards ? below : above;
    const int fits = std::max(1, static_cast<int>(std::floor(room / list.rowHeight)));
    const int rows = std::min(list.count, fits);
    const float height = list.rowHeight * static_cast<float>(rows);
    const float top = downwards ? std::min(r.y, kCanvasHeight) : std::max(r.y + r.height, 0.0f) + height;
    list.viewport = {r.x, top - height, r.width, height};
    list.maxOffset = std::max(0.0f, needed - height);
    return list;
}

float DropdownList::clampOffset(float offset) const {
    return std::clamp(offset, 0.0f, maxOffset);
}

Rect DropdownList::rowRect(int index, float offset) const {
    const float top =
        viewport.y + viewport.height + clampOffset(offset) - rowHeight * static_cast<float>(index);
    return {viewport.x, top - rowHeight, viewport.width, rowHeight};
}

Rect DropdownList::shownRowRect(int index, float offset) const {
    if (index < 0 || index >= count) return {viewport.x, viewport.y, 0, 0};
    const Rect shown = rowRect(index, offset).intersect(viewport);
    return shown.empty() ? Rect{viewport.x, viewport.y, 0, 0} : shown;
}

float DropdownList::offsetShowing(int index) const {
    return clampOffset(rowHeight * (static_cast<float>(index) + 0.5f) - viewport.height / 2);
}
