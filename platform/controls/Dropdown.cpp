#include "platform/controls/Dropdown.h"

#include "platform/controls/DropdownList.h"
#include "platform/engine/Engine.h"
#include "platform/engine/PointerEvent.h"

#include <algorithm>

void Dropdown::clearOptions() {
    options_.clear();
    value_ = 0;
}

void Dropdown::addOptions(const std::vector<std::string>& texts) {
    options_.insert(options_.end(), texts.begin(), texts.end());
}

int Dropdown::clampIndex(int index) const {
    if (options_.empty() || index < 0) return 0;
    return index >= static_cast<int>(options_.size()) ? static_cast<int>(options_.size()) - 1 : index;
}

void Dropdown::setValue(int index) {
    const int next = clampIndex(index);
    if (next == value_) return;
    value_ = next;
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

void Dropdown::openList() {
    expanded = true;
    listOffset_ = object() ? DropdownList::of(obj(), *this).offsetShowing(value_) : 0;
}

float Dropdown::listOffset() const {
    return object() ? DropdownList::of(obj(), *this).clampOffset(listOffset_) : 0;
}

void Dropdown::scrollList(float dy) {
    if (object()) listOffset_ = DropdownList::of(obj(), *this).clampOffset(listOffset() + dy);
}

bool Dropdown::scrollListByKey(const std::string& key) {
    if (!expanded || object() == nullptr) return false;
    const DropdownList list = DropdownList::of(obj(), *this);
    const float page = std::max(list.viewport.height - list.rowHeight, list.rowHeight);
    if (key == "down")
        scrollList(list.rowHeight);
    else if (key == "up")
        scrollList(-list.rowHeight);
    else if (key == "pagedown")
        scrollList(page);
    else if (key == "pageup")
        scrollList(-page);
    else if (key == "end")
        scrollList(list.maxOffset);
    else if (key == "home")
        scrollList(-list.maxOffset);
    else
        return false;
    return true;
}

void Dropdown::onPointerClick(const PointerEvent&) {
    if (!interactable) return;
    if (expanded)
        closeList();
    else
        openList();
}

void Dropdown::onDrag(const PointerEvent& event) {
    if (expanded) scrollList(event.delta.y);
}
