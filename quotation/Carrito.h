#pragma once
#include "platform/controls/Label.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

// The cart badge: how many cart item keys the saved cart holds.
class Carrito : public Component {
public:
    static inline Ref<Carrito> _instance;
    Ref<Label> cantidad; // set by the screen layout

    void start() override;
    // Shows the number of keys now in the saved cart.
    void actualizarcantidad();
    // Refreshes the badge of the current screen; nothing on a screen without one.
    static void refresh();
};
