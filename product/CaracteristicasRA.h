#pragma once
#include "platform/engine/Component.h"

// The characteristics target of a tracked tyre model (and of the holder's button): opens the
// product detail panel for the product loaded last, unless one is already open.
class CaracteristicasRA : public Component {
public:
    void onPointerClick(const PointerEvent& event) override;
    void verCaracteristicas();
};
