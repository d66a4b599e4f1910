#pragma once
#include "platform/engine/Component.h"

#include <algorithm>

// A bar control whose value stays between its minimum and maximum.
class Slider : public Component {
public:
    float minValue = 0;
    float maxValue = 1;

    float value() const { return value_; }
    void setValue(float v) { value_ = std::clamp(v, minValue, maxValue); }
    float normalized() const { return maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0; }

private:
    float value_ = 0;
};
