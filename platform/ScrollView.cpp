#include "platform/ScrollView.h"

#include <algorithm>

float ScrollView::maxOffsetY() const {
    if (!content || object() == nullptr) return 0;
    return std::max(0.0f, content->size.y - obj().size.y);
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

void ScrollView::setVerticalNormalizedPosition(float position) {
    if (!content) return;
    content->position.y = (1.0f - std::clamp(position, 0.0f, 1.0f)) * maxOffsetY();
}
