#pragma once
#include "product/DetalleFace.h"

#include <string>

class SceneObject;

// The technical-sheet block of the detail panels that quote (Detalle, Detalle_ar): the size
// result rows, their add and remove buttons, and the hand-off to the technical-sheet document.
// Each panel calls these with its own fields and its DetalleFace.
namespace DetalleSizeList {
// The width, series and rim a search lists.
struct Selection {
    std::string width, series, rim;
};

// Lists the first databook pair of the handed-over size and collects its article codes.
template <class Panel> void detalleinicialtireselector(Panel& panel, const DetalleFace& face);
// Collects the codes of the records of the selection and, with all three drop-downs chosen and
// databook records for them, lists the sizes not listed yet.
template <class Panel> void seleccionar(Panel& panel, const DetalleFace& face, const Selection& chosen);
// Removes the row's size from the list and places the others again.
template <class Panel> void borrarseleccion(Panel& panel, const DetalleFace& face, SceneObject& row);
// Saves the cart item key of the row's size (SizeResultRows::addToCart).
template <class Panel> void agregarcarrito(Panel& panel, SceneObject& row);
// Hands the product, the chosen size and the collected codes to the technical-sheet document;
// nothing while no size is chosen.
template <class Panel> void fgenerarfichatecnica(Panel& panel);
} // namespace DetalleSizeList
