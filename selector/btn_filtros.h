#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

// The button that shows the tyre selector's filters panel again over the result grid.
class btn_filtros : public Component {
public:
    static inline Ref<btn_filtros> _instance;

    Ref<SceneObject> filtros; // the filters panel

    void start() override;
    void activarfiltros();
};
