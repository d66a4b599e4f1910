#include "platform/controls/InputField.h"

#include "platform/core/Utf8.h"
#include "platform/engine/Engine.h"

void InputField::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    const auto listeners = onValueChanged;
    for (const auto& listener : listeners)
        listener(text_);
}

bool InputField::accepts(char32_t c, const std::string& current) const {
    switch (contentType) {
    case ContentType::Integer:
        return (c >= '0' && c <= '9') || (c == '-' && current.empty());
    case ContentType::Decimal:
        return (c >= '0' && c <= '9') || (c == '-' && current.empty()) ||
               (c == '.' && current.find('.') == std::string::npos);
    case ContentType::Email:
        return c > ' ';
    default:
        return c >= ' ';
    }
}

void InputField::type(std::string_view typed) {
    if (check) return typeChecked(typed);
    std::string next = text_;
    for (char32_t c : utf8::decode(typed)) {
        if (characterLimit > 0 && static_cast<int>(utf8::length(next)) >= characterLimit) break;
        if (accepts(c, next)) next += utf8::encode(c);
    }
    setText(std::move(next));
}

void InputField::typeChecked(std::string_view typed) {
    std::string next = text_ + std::string(typed);
    if (const std::string why = check(next); !why.empty()) {
        // The refusal ends the typing: no later key lands on a text the seller is told is wrong.
        if (Engine::exists() && engine().focused() == object()) engine().setFocus(nullptr);
        const auto listeners = onRefused;
        for (const auto& listener : listeners)
            listener(why);
        return;
    }
    setText(std::move(next));
}

void InputField::backspace() {
    auto chars = utf8::decode(text_);
    if (chars.empty()) return;
    chars.pop_back();
    std::string next;
    for (char32_t c : chars)
        next += utf8::encode(c);
    setText(std::move(next));
}

void InputField::endEdit() {
    const auto listeners = onEndEdit;
    for (const auto& listener : listeners)
        listener(text_);
}

std::string InputField::shownText() const {
    if (contentType != ContentType::Password) return text_;
    std::string dots;
    for (size_t i = 0; i < utf8::length(text_); ++i)
        dots += "\u2022";
    return dots;
}

void InputField::onPointerClick(const PointerEvent&) {
    if (interactable) engine().setFocus(object());
}
