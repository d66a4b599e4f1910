// The screen "Cotizador": the frame the quotation fills.
#include "screens/ScreenHeader.h"
#include "screens/ScreenLayouts.h"
#include "screens/ScreenParts.h"

using namespace ScreenParts;

void buildCotizadorScreen(SceneObject& root) {
    ScreenHeader::addSectionFrame(root, "Cotizador");
    addScreenServices(root);
}
