#pragma once
#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Ref.h"

// An icon cell of the detail panel.
class Item_icono : public Component {
public:
    Ref<Image> imagen;
};
