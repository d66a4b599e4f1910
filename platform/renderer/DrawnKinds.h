#pragma once
#include <typeinfo>
#include <unordered_map>

class Component;

// Which of the controls that drawing reads a component is (a bit each), worked out once for each
// type: a walk over the shown objects costs one look-up a component, and a component of none (a
// screen's own script) no cast.
class DrawnKinds {
public:
    static constexpr unsigned kImage = 1u << 0, kLabel = 1u << 1, kButton = 1u << 2, kScrollView = 1u << 3,
                              kField = 1u << 4, kDropdown = 1u << 5, kSlider = 1u << 6, kToggle = 1u << 7;

    unsigned of(const Component& component);

private:
    std::unordered_map<const std::type_info*, unsigned> kinds_;
};
