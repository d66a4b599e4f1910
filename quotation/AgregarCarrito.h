#pragma once
#include "platform/engine/Component.h"

class SceneObject;

// The add-to-quotation button on a size button of the tyre results: saves the cart item key of
// that size. Hidden without quoting rights.
class AgregarCarrito : public Component {
public:
    void start() override;
    // `btn` is the button object itself; its button is disabled once the size is in the cart.
    void agregaralcarrito(SceneObject& btn);
};
