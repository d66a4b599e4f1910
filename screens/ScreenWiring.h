#pragma once
#include "platform/core/ForwardCall.h"

// The screens' right to wire the forward calls of the subsystems below them (a size button that
// opens the detail panel, a detail panel that hands over to its document): each such call is a
// ForwardCall<ScreenWiring, ...>, and only code that can include this header, the screens and
// what stands above them, can make the badge that sets it.
class ScreenWiring {
public:
    static Badge<ScreenWiring> badge() { return {}; }
};
