/*
 * Keeps the option texts and a selected index, which both setters clamp to the list before
 * storing.
 */
#include "platform/Dropdown.h"

#include "platform/Engine.h"

void Dropdown::clearOptions() {
    options_.clear();
    value_ = 0;
}

void Dropdown::addOptions(const std::vector<std::string>& texts) {
    options_.insert(options_.end(), texts.begin(), texts.end());
}

int Dropdown::clampIndex(int index) const {
    if (options_.empty() || index < 0) return 0;
    // With three options, index 7 becomes 2.
    return index >= static_cast<int>(options_.size()) ? static_cast<int>(options_.size()) - 1 : index;
}

void Dropdown::setValue(int index) {
    const int next = clampIndex(index);
    if (next == value_) return;
    value_ = next;
    // The loop runs over a copy, so a listener may change the list; value_ is read again for each
    // call, so after a nested setValue the later listeners get the newer value.
    const auto listeners = onValueChanged;
    for (const auto& listener : listeners)
        listener(value_);
}

void Dropdown::setValueWithoutNotify(int index) {
    value_ = clampIndex(index);
}

std::string Dropdown::captionText() const {
    if (options_.empty()) return "";
    return options_[static_cast<size_t>(value_)];
}

void Dropdown::select() {
    engine().setFocus(object());
}

void Dropdown::onPointerClick(const PointerEvent&) {
    if (interactable) expanded = !expanded;
}
