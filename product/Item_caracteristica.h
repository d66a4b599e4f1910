#pragma once
#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Ref.h"

// A characteristic row of the detail panel.
class Item_caracteristica : public Component {
public:
    Ref<Label> caracteristica;
};
