// The camera screen "3-ImageTargets": the frame the augmented-reality hooks fill, with the
// return button back to "RA".
#include "catalogue/LoadingBarScript.h"
#include "screens/ScreenHeader.h"
#include "screens/ScreenLayouts.h"
#include "screens/ScreenParts.h"

using namespace ScreenParts;

void buildImageTargetsScreen(SceneObject& root) {
    SceneObject& content = ScreenHeader::addSectionFrame(root, "Cámara");
    // Opens "RA" behind the loading screen, as the back key does.
    button(content, "btn_regresar_ra", "Regresar", {0, -440}, {300, 80}, kNavy,
           [] { LoadingBarScript::open("RA"); });
    addScreenServices(root);
}
