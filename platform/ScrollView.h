#pragma once
#include "platform/Component.h"
#include "platform/PointerEvent.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"

// A scroll view: its object is the clipping viewport and `content` the object that moves.
// Vertical scrolling keeps the content's top between the viewport's top and its own end.
class ScrollView : public Component {
public:
    Ref<SceneObject> content;
    bool vertical = true;
    bool horizontal = false;

    // Moves the content by a drag of `dy` canvas units (positive: finger moves up).
    void scrollBy(float dx, float dy);
    // 1 at the top, 0 at the bottom.
    float verticalNormalizedPosition() const;
    void setVerticalNormalizedPosition(float position);
    void onDrag(const PointerEvent& event) override { scrollBy(event.delta.x, event.delta.y); }

private:
    float maxOffsetY() const;
};
