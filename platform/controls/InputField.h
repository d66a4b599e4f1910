#pragma once
#include "platform/engine/Component.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// A text input field. Typed characters are filtered by the content type; a password shows as dots.
// A field with a check (a number field) takes or refuses each keystroke whole instead: a refused
// keystroke leaves the text as it was, takes the focus away (the keys after it go nowhere) and
// raises the refused event with the check's reason.
class InputField : public Component {
public:
    enum class ContentType { Standard, Email, Password, Decimal, Integer };

    ContentType contentType = ContentType::Standard;
    std::string placeholder;
    int characterLimit = 0; // 0: no limit
    bool interactable = true;
    std::vector<std::function<void(const std::string&)>> onValueChanged;
    std::vector<std::function<void(const std::string&)>> onEndEdit;
    // Given the text a keystroke would make: empty when the field takes it, otherwise why not.
    std::function<std::string(std::string_view)> check;
    std::vector<std::function<void(const std::string&)>> onRefused;

    const std::string& text() const { return text_; }
    // Sets the text from code; raises the value-changed event when it changes.
    void setText(std::string text);
    // As a person types: characters the content type refuses are dropped; with a check, the
    // keystroke is taken or refused whole.
    void type(std::string_view typed);
    void backspace();
    void endEdit();
    // The text as drawn (dots for a password).
    std::string shownText() const;

    void onPointerClick(const PointerEvent&) override;

private:
    bool accepts(char32_t c, const std::string& current) const;
    void typeChecked(std::string_view typed);
    std::string text_;
};
