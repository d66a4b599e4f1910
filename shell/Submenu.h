#pragma once
#include "platform/engine/Component.h"

// A back-to-menu button.
class Submenu : public Component {
public:
    // Opens "Menu" at once, without the loading screen.
    void menu();
    // Bound to a control; does nothing.
    void pasajero() {}
};
