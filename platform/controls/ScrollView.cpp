#include "platform/controls/ScrollView.h"

#include <algorithm>

namespace {
// The lowest bottom edge of the shown objects under `parent`, in canvas units.
float lowestBottom(const SceneObject& parent, float lowest) {
    for (const auto& child : parent.children()) {
        if (!child->alive() || !child->activeSelf()) continue;
        const Rect r = child->worldRect();
        if (r.width > 0 && r.height > 0) lowest = std::min(lowest, r.y);
        lowest = lowestBottom(*child, lowest);
    }
    return lowest;
}
} // namespace

float ScrollView::contentHeight() const {
    if (!content) return 0;
    // The content's own height, or further down to its lowest shown control, so that whatever the
    // content holds can be scrolled fully into view.
    const Rect r = content->worldRect();
    const float top = r.y + r.height;
    return std::max(content->size.y, top - lowestBottom(*content, top) + kEndMargin);
}

float ScrollView::maxOffsetY() const {
    if (!content || object() == nullptr) return 0;
    return std::max(0.0f, contentHeight() - obj().size.y);
}

void ScrollView::scrollBy(float dx, float dy) {
    if (!content) return;
    if (vertical) content->position.y = std::clamp(content->position.y + dy, 0.0f, maxOffsetY());
    if (horizontal) {
        const float maxX = std::max(0.0f, content->size.x - obj().size.x);
        content->position.x = std::clamp(content->position.x + dx, -maxX, 0.0f);
    }
}

float ScrollView::verticalNormalizedPosition() const {
    const float range = maxOffsetY();
    return range <= 0 ? 1.0f : 1.0f - (content->position.y / range);
}

void ScrollView::scrollToTop(SceneObject& content) {
    for (SceneObject* at = content.parent(); at != nullptr; at = at->parent())
        if (auto* view = at->get<ScrollView>(); view != nullptr && view->content.get() == &content) {
            view->setVerticalNormalizedPosition(1);
            return;
        }
}

void ScrollView::setVerticalNormalizedPosition(float position) {
    if (!content) return;
    content->position.y = (1.0f - std::clamp(position, 0.0f, 1.0f)) * maxOffsetY();
}
