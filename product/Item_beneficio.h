#pragma once
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

// A benefit row of the detail panel.
class Item_beneficio : public Component {
public:
    Ref<Label> beneficio;
};
