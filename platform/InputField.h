#pragma once
#include "platform/Component.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// A text input field. Typed characters are filtered by the content type; a password shows as dots.
class InputField : public Component {
public:
    enum class ContentType { Standard, Email, Password, Decimal, Integer };

    ContentType contentType = ContentType::Standard;
    std::string placeholder;
    int characterLimit = 0; // 0: no limit
    bool interactable = true;
    std::vector<std::function<void(const std::string&)>> onValueChanged;
    std::vector<std::function<void(const std::string&)>> onEndEdit;

    const std::string& text() const { return text_; }
    // Sets the text from code; raises the value-changed event when it changes.
    void setText(std::string text);
    // As a person types: characters the content type refuses are dropped.
    void type(std::string_view typed);
    void backspace();
    void endEdit();
    // The text as drawn (dots for a password).
    std::string shownText() const;

    void onPointerClick(const PointerEvent&) override;

private:
    bool accepts(char32_t c, const std::string& current) const;
    std::string text_;
};
