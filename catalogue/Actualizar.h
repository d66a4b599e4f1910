#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

// Behind the accept button of the update prompt.
class Actualizar : public Component {
public:
    static inline Ref<Actualizar> _instance;

    void start() override { _instance = this; }
    void cerrarmensaje();
};
