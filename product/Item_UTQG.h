#pragma once
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

// A UTQG cell of the detail panel: the rating name and its value.
class Item_UTQG : public Component {
public:
    Ref<Label> nombre;
    Ref<Label> valor;
};
