#pragma once
#include "platform/engine/Component.h"

// Turns its object about two axes while the seller drags one finger across it.
class Rotate : public Component {
public:
    bool moviendo = false;
    float speedH = 4;
    float speedV = 8;
    float yaw = 0;   // degrees
    float pitch = 0; // degrees

    void update() override;
    void onPointerDown(const PointerEvent&) override;
    void onPointerUp(const PointerEvent&) override { moviendo = false; }
};
