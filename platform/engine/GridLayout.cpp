/*
 * Turns a running index into a column and row, then overwrites anchor, pivot, size and x/y.
 */
#include "platform/engine/GridLayout.h"

#include "platform/engine/SceneObject.h"

void GridLayout::arrange() {
    const int perRow = columns < 1 ? 1 : columns;
    int index = 0;
    for (const auto& c : obj().children()) {
        if (!c->alive() || !c->activeSelf()) continue;
        // With 3 columns, index 4 gives column 1, row 1; skipped children use up no cell.
        const int column = index % perRow, row = index / perRow;
        c->anchor = {0, 1};
        c->pivot = {0, 1};
        c->size = cellSize;
        c->position = {paddingLeft + column * (cellSize.x + spacing.x),
                       -(paddingTop + row * (cellSize.y + spacing.y)), c->position.z};
        ++index;
    }
}
