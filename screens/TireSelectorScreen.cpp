// The screen "TireSelector": the frame the tyre selector fills.
#include "screens/ScreenHeader.h"
#include "screens/ScreenLayouts.h"
#include "screens/ScreenParts.h"

using namespace ScreenParts;

void buildTireSelectorScreen(SceneObject& root) {
    ScreenHeader::addSectionFrame(root, "Selector de llantas");
    addScreenServices(root);
}
