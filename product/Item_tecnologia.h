#pragma once
#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Ref.h"

// A technology cell of the detail panel; its row also carries ViewVideo.
class Item_tecnologia : public Component {
public:
    Ref<Image> imagen;
};
