#pragma once
#include "platform/core/Color.h"
#include "platform/engine/Component.h"
#include "platform/pictures/Texture.h"

// A picture (sprite) tinted by a colour; without a sprite it draws its shape in the colour.
class Image : public Component {
public:
    enum class Shape { Rectangle, RoundedRectangle, Ellipse };

    Sprite sprite;
    Color color = Color::white();
    Shape shape = Shape::Rectangle;
    bool preserveAspect = false;
    bool raycastTarget = true; // whether it catches touches
};
