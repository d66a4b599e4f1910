#include "catalogue/DropDownChain.h"

#include "platform/engine/Engine.h"

namespace DropDownChain {
bool onQuotationScreen() {
    return engine().activeScreen() == "Cotizador";
}

bool inQuotation(const Component& dropdown) {
    return onQuotationScreen() ||
           (dropdown.object() != nullptr && ScreenControllers::cotizador.holds(*dropdown.object()));
}

void handToTireSelector(std::string* ScreenControllers::TireSelectorFields::*field,
                        const std::string& value) {
    const auto* selector = ScreenControllers::tireSelector.get();
    if (selector == nullptr) return;
    if (std::string* target = selector->*field) *target = value;
}
} // namespace DropDownChain
