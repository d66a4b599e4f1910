#pragma once
#include "catalogue/ScreenControllers.h"
#include "platform/controls/Dropdown.h"
#include "platform/engine/Ref.h"

#include <string>

// The steps the catalogue drop-downs share besides what they show (ShownOptions): the reset and
// refill of the next drop-down of a chain, and the hand-overs into the tyre selector.
namespace DropDownChain {
// Resets the next drop-down of a chain and refills it. Its value goes back to 0, which runs its own
// change handler at once when it showed another entry, so the reset runs down the rest of the
// chain first; then it takes the focus, refreshes its caption and is filled from a fresh build.
// Skipped when the next drop-down has no instance on the current screen.
template <class Next> void resetNext(const Ref<Next>& next) {
    Next* target = next.get();
    if (target == nullptr) return;
    if (Dropdown* control = target->dropdown.get()) {
        control->setValue(0);
        control->select();
        control->refreshShownValue();
    }
    target->Populatelist();
}

// Whether the active screen is the quotation screen "Cotizador".
bool onQuotationScreen();
// Whether a drop-down serves a quotation: on the quotation screen, or inside the quotation
// controller that the menu's pop-up holds on another screen.
bool inQuotation(const Component& dropdown);

// Writes a choice into a hand-over field of the tyre selector while it is on screen.
void handToTireSelector(std::string* ScreenControllers::TireSelectorFields::*field, const std::string& value);
} // namespace DropDownChain
