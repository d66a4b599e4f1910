// The screen "GuiasProductos": the frame the product guides fill.
#include "screens/ScreenHeader.h"
#include "screens/ScreenLayouts.h"
#include "screens/ScreenParts.h"

using namespace ScreenParts;

void buildGuiasProductosScreen(SceneObject& root) {
    ScreenHeader::addSectionFrame(root, "Guías de productos");
    addScreenServices(root);
}
