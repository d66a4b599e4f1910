#pragma once
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

// A technology cell of the detail panel; its row also carries ViewVideo.
class Item_tecnologia : public Component {
public:
    Ref<Image> imagen;
};
