#pragma once
#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Ref.h"

// A benefit row of the detail panel.
class Item_beneficio : public Component {
public:
    Ref<Label> beneficio;
};
