#pragma once
#include "platform/engine/Component.h"

#include <string>

// The product target of a tracked tyre model: a touch on the model loads its product into the
// camera screen's holder and shows the holder's button.
class Boton3D : public Component {
public:
    std::string id;     // the product id, set by the layout
    std::string nombre; // the name of the model object this target belongs to

    void onPointerClick(const PointerEvent& event) override;
};
