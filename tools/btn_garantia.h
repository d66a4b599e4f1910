#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

// The switch between the two panels of "ToolBox": the warranty and the toolbox calculator.
class btn_garantia : public Component {
public:
    static inline Ref<btn_garantia> _instance;

    Ref<SceneObject> garantia;  // the warranty panel
    Ref<SceneObject> toolbox;   // the toolbox panel
    Ref<SceneObject> resultado; // the toolbox's result object

    void start() override;
    void activargarantia();
    void activartoolbox();
};
