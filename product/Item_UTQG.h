#pragma once
#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Ref.h"

// A UTQG cell of the detail panel: the rating name and its value.
class Item_UTQG : public Component {
public:
    Ref<Label> nombre;
    Ref<Label> valor;
};
