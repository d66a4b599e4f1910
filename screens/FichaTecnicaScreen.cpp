// The screen "FichaTecnica": the frame the technical-sheet search fills.
#include "screens/ScreenHeader.h"
#include "screens/ScreenLayouts.h"
#include "screens/ScreenParts.h"

using namespace ScreenParts;

void buildFichaTecnicaScreen(SceneObject& root) {
    ScreenHeader::addSectionFrame(root, "Ficha técnica");
    addScreenServices(root);
}
