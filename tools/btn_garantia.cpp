/*
 * Switches panels by showing one and hiding the other; both switches also hide the result object.
 */
#include "tools/btn_garantia.h"

namespace {
// An empty reference is skipped, so the remaining objects still switch.
void setShown(const Ref<SceneObject>& object, bool shown) {
    if (object) object->setActive(shown);
}
} // namespace

// The last component started replaces any earlier one here.
void btn_garantia::start() {
    _instance = this;
}

void btn_garantia::activargarantia() {
    setShown(garantia, true);
    setShown(toolbox, false);
    setShown(resultado, false);
}

void btn_garantia::activartoolbox() {
    setShown(garantia, false);
    setShown(toolbox, true);
    setShown(resultado, false);
}
