// The screen "RA".
#include "screens/ScreenLayouts.h"
#include "screens/ScreenParts.h"

using namespace ScreenParts;

void buildRAScreen(SceneObject& root) {
    box(root, "Fondo", {0, 0}, root.size, kGrey);
    addScreenServices(root);
}
