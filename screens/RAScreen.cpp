// The screen "RA", the augmented-reality section: the frame its hooks fill, and the stand-in of
// the image tracker's own screens, whose button opens the camera screen.
#include "platform/engine/Engine.h"
#include "screens/ScreenHeader.h"
#include "screens/ScreenLayouts.h"
#include "screens/ScreenParts.h"

using namespace ScreenParts;

void buildRAScreen(SceneObject& root) {
    SceneObject& content = ScreenHeader::addSectionFrame(root, "Realidad aumentada");
    SceneObject& tracker = place(content, "Rastreador", {0, -380}, {600, 200});
    text(tracker, "txt_rastreador", "Apunta la cámara a una imagen de la llanta.", {0, 60}, {560, 60}, 22,
         kNavy);
    button(tracker, "btn_camara", "Abrir cámara", {0, -30}, {360, 80}, kNavy,
           [] { engine().changeScreen("3-ImageTargets"); });
    addScreenServices(root);
}
