/*
 * Finds a component's kind bits by trying a cast to each drawn control, and keeps them under the
 * component's dynamic type, so a later component of that type needs only a look-up.
 */
#include "platform/renderer/DrawnKinds.h"

#include "platform/controls/Button.h"
#include "platform/controls/Dropdown.h"
#include "platform/controls/Image.h"
#include "platform/controls/InputField.h"
#include "platform/controls/Label.h"
#include "platform/controls/ScrollView.h"
#include "platform/controls/Slider.h"
#include "platform/controls/Toggle.h"

namespace {
template <class T> unsigned kindIf(const Component& c, unsigned kind) {
    return dynamic_cast<const T*>(&c) != nullptr ? kind : 0;
}

// The bits are joined instead of stopping at the first match, so a class derived from two of these
// controls carries both.
unsigned kindsOf(const Component& c) {
    return kindIf<Image>(c, DrawnKinds::kImage) | kindIf<Label>(c, DrawnKinds::kLabel) |
           kindIf<Button>(c, DrawnKinds::kButton) | kindIf<ScrollView>(c, DrawnKinds::kScrollView) |
           kindIf<InputField>(c, DrawnKinds::kField) | kindIf<Dropdown>(c, DrawnKinds::kDropdown) |
           kindIf<Slider>(c, DrawnKinds::kSlider) | kindIf<Toggle>(c, DrawnKinds::kToggle);
}
} // namespace

unsigned DrawnKinds::of(const Component& component) {
    const std::type_info* type = &typeid(component);
    auto it = kinds_.find(type);
    // A result of 0 is stored as well, which spares components of no drawn kind the eight casts
    // next time.
    if (it == kinds_.end()) it = kinds_.emplace(type, kindsOf(component)).first;
    return it->second;
}
