#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/PointerEvent.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

// A scroll view: its object is the clipping viewport and `content` the object that moves.
// Vertical scrolling keeps the content's top between the viewport's top and its own end: the
// content's height, or its lowest shown control when that reaches further down.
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
    // Brings the top of `content` back to the top of the scroll view that moves it (nothing when
    // no scroll view above it moves it): a listing built anew starts at its first row.
    static void scrollToTop(SceneObject& content);
    void onDrag(const PointerEvent& event) override { scrollBy(event.delta.x, event.delta.y); }

    // The height the vertical scroll covers (see above).
    float contentHeight() const;
    // How far the content's top may move above the viewport's top.
    float maxOffsetY() const;
    // Room left under the lowest control at the end of the scroll.
    static constexpr float kEndMargin = 10;
};
