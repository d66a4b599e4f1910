#pragma once
#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Ref.h"

// A list-row holder kept for layouts; nothing creates or fills it.
class Item_listallanta : public Component {
public:
    Ref<Label> valor;
};
