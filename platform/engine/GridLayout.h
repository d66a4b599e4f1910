#pragma once
#include "platform/core/Geometry.h"
#include "platform/engine/LayoutGroup.h"

// Places the active children in cells of one size, row by row from the top-left corner.
class GridLayout : public LayoutGroup {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing;
    float paddingLeft = 0, paddingTop = 0;
    int columns = 1; // fixed column count
    void arrange() override;
};
