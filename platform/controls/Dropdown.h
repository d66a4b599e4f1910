#pragma once
#include "platform/engine/Component.h"

#include <functional>
#include <string>
#include <vector>

// A drop-down list: ordered option texts, the index of the shown option, and a change event.
// Clearing the options sets the value to 0 without an event; setting the value from code raises
// the event at once, synchronously, exactly when the value changes.
class Dropdown : public Component {
public:
    bool interactable = true;
    std::vector<std::function<void(int)>> onValueChanged;

    const std::vector<std::string>& options() const { return options_; }
    void clearOptions();
    void addOptions(const std::vector<std::string>& texts);
    int value() const { return value_; }
    void setValue(int index);
    void setValueWithoutNotify(int index);
    // Shown greyed in place of the caption while there are no options.
    std::string placeholder;
    // Text of the shown option ("" with no options).
    std::string captionText() const;
    // The caption is drawn from the state, so a refresh has nothing left to do.
    void refreshShownValue() {}
    void select();

    // Whether the list of options is open (window drawing and taps).
    bool expanded = false;
    // Opens the list with the shown option scrolled into view, or closes it.
    void openList();
    void closeList() { expanded = false; }
    // An open list never stays drawn over the loading screen or the next screen.
    void screenChangeBegins() override { closeList(); }
    // How far the open list's rows have moved up (canvas units; 0: the first option at the top).
    float listOffset() const;
    // Moves the open list's rows up by `dy` canvas units (a finger moving up), within its ends.
    void scrollList(float dy);
    // Scrolls the open list by a key: "up", "down", "pageup", "pagedown", "home", "end".
    // False for any other key.
    bool scrollListByKey(const std::string& key);
    void onPointerClick(const PointerEvent&) override;
    void onDrag(const PointerEvent& event) override;

private:
    int clampIndex(int index) const;
    std::vector<std::string> options_;
    int value_ = 0;
    float listOffset_ = 0;
};
