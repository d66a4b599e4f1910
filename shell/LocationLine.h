#pragma once
#include "platform/controls/Label.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

// Shows the location read-out's text in a label of the current screen (the side menu), so the
// read-out, which lives across screens, needs no place of its own over the screens' content.
class LocationLine : public Component {
public:
    Ref<Label> label; // set by the screen layout

    void start() override { update(); }
    void update() override;
};
