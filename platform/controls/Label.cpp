#include "platform/controls/Label.h"

#include "platform/engine/SceneObject.h"
#include "platform/text/TextLayout.h"

float Label::preferredHeight() const {
    return preferredHeightFor(object() ? object()->size.x : 0);
}

float Label::preferredHeightFor(float width) const {
    return TextLayout::layout(text, fontSize, bold, wrap ? width : 0, richText).height;
}
