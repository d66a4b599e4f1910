#pragma once
#include "platform/controls/Button.h"
#include "platform/controls/Dropdown.h"
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "platform/controls/SelectionMark.h"
#include "platform/core/Color.h"
#include "platform/core/Geometry.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"

#include <functional>
#include <string>
#include <string_view>

class InputField;
class LoadingBarScript;

// Building blocks of the screen layouts: placed objects, labels, buttons, and the services
// every screen carries (its loading screen and its popup holder with the popup templates).
namespace ScreenParts {
inline constexpr Color kNavy{16, 36, 74, 255};
inline constexpr Color kYellow{249, 164, 49, 255};
inline constexpr Color kRed{201, 35, 39, 255};
inline constexpr Color kBlue{29, 95, 164, 255};
inline constexpr Color kGrey{230, 232, 236, 255};

// A child at `position` (from the parent's centre) of the given size.
SceneObject& place(SceneObject& parent, std::string name, Vec2 position, Vec2 size);
// A child filling its parent.
SceneObject& fill(SceneObject& parent, std::string name);
SceneObject& box(SceneObject& parent, std::string name, Vec2 position, Vec2 size, Color color,
                 Image::Shape shape = Image::Shape::Rectangle);
Label& text(SceneObject& parent, std::string name, std::string content, Vec2 position, Vec2 size,
            int fontSize, Color color = Color::black(), Label::Align align = Label::Align::Center);
// A coloured button with a centred caption; `onClick` runs when it is tapped.
Button& button(SceneObject& parent, std::string name, std::string caption, Vec2 position, Vec2 size,
               Color color, std::function<void()> onClick, Color captionColor = Color::white());

// Makes `field` a number field: each keystroke is taken or refused by `check` (the text it would
// make, the warning that refuses it), and a refusal shows its warning in the popup.
void numberInput(InputField& field, std::function<std::string(std::string_view)> check);

// A packaged resource picture ("images/toogle_off"), empty when it cannot be read.
Sprite packagedSprite(const std::string& resource);

// Marks a button as the chosen one while `chosen` holds: an underline along its lower edge and
// its caption in `chosenCaption` (otherwise in `otherCaption`). The button's own tint stays.
SelectionMark& underlineChoice(Button& button, std::function<bool()> chosen, Color line, Color chosenCaption,
                               Color otherCaption);
// Whether a picture is tinted fully opaque: the chosen state of buttons whose alpha tells it.
std::function<bool()> opaqueTint(Image& image);

// Binds a handler of a component for a button: runs while the component exists.
template <class C> std::function<void()> bind(C& component, void (C::*handler)()) {
    Ref<C> ref(&component);
    return [ref, handler] {
        if (C* target = ref.get()) (target->*handler)();
    };
}

// Binds a drop-down change handler of a component.
template <class C> std::function<void(int)> bindIndex(C& component, void (C::*handler)(int)) {
    Ref<C> ref(&component);
    return [ref, handler](int index) {
        if (C* target = ref.get()) (target->*handler)(index);
    };
}

// Drives the catalogue drop-down class D from a Dropdown control on `object`, with the control's
// change event bound to the class's handler.
template <class D> D& attachDropDown(SceneObject& object) {
    auto& control = object.add<Dropdown>();
    auto& dropdown = object.add<D>();
    dropdown.dropdown = &control;
    control.onValueChanged.push_back(bindIndex(dropdown, &D::Dropdown_IndexChanged));
    return dropdown;
}

// A white rounded box carrying a catalogue drop-down of class D.
template <class D> D& dropDown(SceneObject& parent, std::string name, Vec2 position, Vec2 size = {520, 56}) {
    return attachDropDown<D>(
        box(parent, std::move(name), position, size, Color::white(), Image::Shape::RoundedRectangle));
}

// The warning popup and the update prompt templates.
Template warningPopup();
Template updatePrompt();

// The loading screen (hidden background, bar and text) and the popup holder tagged "mensaje"
// with the warning popup. Added last, so both are drawn over the screen and the loading screen
// starts before the components added after it.
LoadingBarScript& addScreenServices(SceneObject& root);
} // namespace ScreenParts
