#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"

#include <string_view>

// The update prompt: a popup whose accept button asks for a catalogue update.
class MensajeActualizar : public Component {
public:
    static inline Ref<MensajeActualizar> _instance;
    Template mensaje; // the prompt template, set by the screen layout

    void start() override { _instance = this; }
    // `reescribir` has no effect: both prompts accept the same way.
    void activarmensaje(std::string_view texto, bool reescribir);
};
