#pragma once
#include "platform/Component.h"

// On a service toggle button: whether that service is switched on.
class BoolAdicional : public Component {
public:
    bool on = false;
};
