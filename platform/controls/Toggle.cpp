/*
 * Stores a changed state, then calls a copy of the listener list, so a listener may edit the
 * original.
 */
#include "platform/controls/Toggle.h"

void Toggle::setIsOn(bool on) {
    if (on == isOn_) return;
    isOn_ = on;
    const auto listeners = onValueChanged;
    for (const auto& listener : listeners)
        listener(on);
}
