#pragma once
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

// An icon cell of the detail panel.
class Item_icono : public Component {
public:
    Ref<Image> imagen;
};
