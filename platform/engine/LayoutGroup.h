#pragma once
#include "platform/engine/Component.h"

// Base of the layout components: at the end of every frame the engine lets each one place the
// active children of its object.
class LayoutGroup : public Component {
public:
    virtual void arrange() = 0;
};
