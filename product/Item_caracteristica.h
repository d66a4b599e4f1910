#pragma once
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

// A characteristic row of the detail panel.
class Item_caracteristica : public Component {
public:
    Ref<Label> caracteristica;
};
