#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"

// Arranges the menu's button grid by quoting permission and country: without quoting rights the
// augmented-reality button takes the quotation's place; in Mexico it is never shown.
class Botones : public Component {
public:
    Ref<SceneObject> tireselector, guiasdeproductos, toolbox, fichatecnica, cotizador, veltar;

    void start() override;

private:
    void placeFiveInColumn();
};
