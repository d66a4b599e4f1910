#pragma once
#include "platform/core/Geometry.h"

class Dropdown;
class SceneObject;

// Where an open drop-down shows its options. Rows are at least as tall as the control itself and
// the list takes as many of them as fit between the control and the canvas edge: below the control,
// or above it when there is more room there. A longer list scrolls inside that viewport; its offset
// (canvas units the rows have moved up, 0 with the first option at the top) lives in the drop-down.
struct DropdownList {
    Rect viewport;
    float rowHeight = 0;
    int count = 0;
    float maxOffset = 0;

    static DropdownList of(const SceneObject& object, const Dropdown& dropdown);

    float clampOffset(float offset) const;
    // Option `index` at a scroll offset, whether in view or not.
    Rect rowRect(int index, float offset) const;
    // The part of option `index` that shows in the viewport; empty when it is scrolled out of view.
    Rect shownRowRect(int index, float offset) const;
    // The offset that shows option `index` in the middle of the viewport, as far as the ends allow.
    float offsetShowing(int index) const;
};
