#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

// Arranges the menu's button grid by quoting permission and country: without quoting rights the
// augmented-reality button takes the quotation's place; in Mexico it is never shown.
class Botones : public Component {
public:
    Ref<SceneObject> tireselector, guiasdeproductos, toolbox, fichatecnica, cotizador, veltar;

    void start() override;

private:
    void placeFiveInColumn();
};
