// The screen "GuiasProductos".
#include "screens/ScreenLayouts.h"
#include "screens/ScreenParts.h"

using namespace ScreenParts;

void buildGuiasProductosScreen(SceneObject& root) {
    box(root, "Fondo", {0, 0}, root.size, kGrey);
    addScreenServices(root);
}
