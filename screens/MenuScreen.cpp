// The screen "Menu".
#include "screens/ScreenLayouts.h"
#include "screens/ScreenParts.h"

using namespace ScreenParts;

void buildMenuScreen(SceneObject& root) {
    box(root, "Fondo", {0, 0}, root.size, kGrey);
    addScreenServices(root);
}
