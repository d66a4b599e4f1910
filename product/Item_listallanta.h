#pragma once
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

// A list-row holder kept for layouts; nothing creates or fills it.
class Item_listallanta : public Component {
public:
    Ref<Label> valor;
};
