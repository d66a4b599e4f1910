#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

// Behind the buttons of the exit confirmation popup: cancel closes every popup, confirm quits.
class DestruirMensajeSalir : public Component {
public:
    static inline Ref<DestruirMensajeSalir> _instance;

    void start() override { _instance = this; }
    // The warning popup's close: "btn_actualizar" turns white and every popup shown is removed.
    void cerrarmensaje();
    // Quits the application at once.
    void salirapp();
};
