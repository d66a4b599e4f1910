#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"

#include <string_view>

// Shows the exit confirmation popup over the current screen, the way the warning popup shows.
class MensajeSalir : public Component {
public:
    static inline Ref<MensajeSalir> _instance;
    Template mensaje; // the exit popup template, set by the screen layout

    void start() override { _instance = this; }
    void activarmensaje(std::string_view texto);
};
