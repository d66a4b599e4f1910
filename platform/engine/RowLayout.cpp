/*
 * Advances a running offset by each placed child's length plus spacing.
 */
#include "platform/engine/RowLayout.h"

#include "platform/engine/SceneObject.h"

void RowLayout::arrange() {
    float at = padding;
    for (const auto& c : obj().children()) {
        if (!c->alive() || !c->activeSelf()) continue;
        if (vertical) {
            c->anchor = {0.5f, 1};
            c->pivot = {0.5f, 1};
            // Negative because y grows upwards: padding 10, spacing 5 and a first height of 40
            // give -10, then -55.
            c->position = {0, -at, c->position.z};
            at += c->size.y + spacing;
        } else {
            c->anchor = {0, 0.5f};
            c->pivot = {0, 0.5f};
            c->position = {at, 0, c->position.z};
            at += c->size.x + spacing;
        }
    }
}
