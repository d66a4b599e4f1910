#pragma once
#include "platform/engine/LayoutGroup.h"

// Places the active children one after another, left to right or top to bottom, keeping
// their sizes and centring them across the row.
class RowLayout : public LayoutGroup {
public:
    bool vertical = false;
    float spacing = 0;
    float padding = 0;
    void arrange() override;
};
