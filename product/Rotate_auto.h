#pragma once
#include "platform/engine/Component.h"

// Turns its object about the vertical axis while the seller drags one finger across it.
class Rotate_auto : public Component {
public:
    bool moviendo = false;
    float speedH = 2;
    float speedV = 2;
    float yaw = 0;   // degrees
    float pitch = 0; // degrees

    void update() override;
    void onPointerDown(const PointerEvent&) override;
    void onPointerUp(const PointerEvent&) override { moviendo = false; }
};
