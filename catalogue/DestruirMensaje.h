#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

// Behind the close button of every popup: one close removes every popup shown (the start screen
// then shows its catalogue offer again while the stored catalogue cannot be read).
class DestruirMensaje : public Component {
public:
    static inline Ref<DestruirMensaje> _instance;

    void start() override { _instance = this; }
    void cerrarmensaje();

    // Removes every child of the holder tagged "mensaje".
    static void removeAllPopups();
};
