#pragma once
#include "platform/controls/Label.h"
#include "platform/core/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

#include <functional>

// Makes a choice plain without touching the tint a screen gives its button: every frame, while
// `chosen` holds, the mark (an underline or a frame) shows and the caption takes `chosenColor`;
// otherwise the mark hides and the caption takes `otherColor`.
class SelectionMark : public Component {
public:
    std::function<bool()> chosen;
    Ref<SceneObject> mark;
    Ref<Label> caption;
    Color chosenColor = Color::white();
    Color otherColor = Color::white();

    void start() override { update(); }
    void update() override;
};
