#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

#include <vector>

// The screen objects an open detail panel hides: one toggle hides them, the next shows them.
class Elementos : public Component {
public:
    static inline Ref<Elementos> _instance;

    std::vector<Ref<SceneObject>> elementos; // set by the screen layout
    bool elementosactivo = false;            // true while they are hidden

    void start() override { _instance = this; }
    void activarelementos();
    // Toggles the current screen's group; nothing on a screen without one.
    static void toggleCurrent();
};
