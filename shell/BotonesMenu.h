#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

// Arranges the side menu by quoting permission and country: the buttons below a hidden one move
// up into its place.
class BotonesMenu : public Component {
public:
    Ref<SceneObject> cotizador, veltar, actualizar;

    void start() override;
};
