#pragma once
#include "platform/core/Color.h"
#include "platform/engine/Component.h"

#include <string>

// A text label. Rich text may carry <color='#rrggbb'>...</color> and <b>...</b> markup.
class Label : public Component {
public:
    enum class Align { Left, Center, Right };
    enum class VAlign { Top, Middle, Bottom };

    std::string text;
    int fontSize = 24;
    bool bold = false;
    Color color = Color::black();
    Align align = Align::Left;
    VAlign valign = VAlign::Middle;
    bool wrap = true;
    bool richText = true;

    // Height the text takes when laid out at the object's width (FreeType metrics).
    float preferredHeight() const;
    float preferredHeightFor(float width) const;
};
