#pragma once
#include "platform/engine/Component.h"

// On a service toggle button: whether that service is switched on.
class BoolAdicional : public Component {
public:
    bool on = false;
};
