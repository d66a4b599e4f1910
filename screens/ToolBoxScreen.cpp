// The screen "ToolBox": the frame the toolbox calculator fills.
#include "screens/ScreenHeader.h"
#include "screens/ScreenLayouts.h"
#include "screens/ScreenParts.h"

using namespace ScreenParts;

void buildToolBoxScreen(SceneObject& root) {
    ScreenHeader::addSectionFrame(root, "Toolbox");
    addScreenServices(root);
}
