// The screen "3-ImageTargets".
#include "screens/ScreenLayouts.h"
#include "screens/ScreenParts.h"

using namespace ScreenParts;

void buildImageTargetsScreen(SceneObject& root) {
    box(root, "Fondo", {0, 0}, root.size, kGrey);
    addScreenServices(root);
}
