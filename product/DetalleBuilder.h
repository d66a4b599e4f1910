#pragma once
#include "catalogue/Brands.h"
#include "platform/core/Color.h"
#include "product/DetalleFace.h"

#include <optional>
#include <string>

// The build of a detail panel, once for the three panels (Detalle, Detalle_ar, Detalle_tire):
// each panel calls these with its own fields and its DetalleFace.
namespace DetalleBuilder {
// The colours and folder word a panel took from its brand.
struct BrandDress {
    Color colormarca;
    Color colortexto;
    std::string carpetamarca;
};

// The start of a panel that holds the detail flag: sets the flag, logs "product_marca: " and
// "product_id: ", shows the name and phrase and empties both size lists.
template <class Panel> void startShowing(Panel& panel);
// Shows the product's name and phrase and empties the listed sizes.
template <class Panel> void showProduct(Panel& panel);
// Takes the brand's logo, colours and folder word (none for a null brand: they keep their
// values) and dresses the close control and the logo with them.
template <class Panel> void styleByBrand(Panel& panel, const Brand* brand);
// The section build: title colours (with a brand), UTQG, icons, technologies, characteristics and
// benefits, each placed below the one before, then the technical-sheet block below them all and
// the scrolling content as high as everything. Logs an error and builds nothing when the panel
// lacks one of its section holders.
template <class Panel>
void activardetalle(Panel& panel, const DetalleFace& face, const std::optional<BrandDress>& brand);
// The section build of a panel styled by its brand, then the handed-over size listed when there
// is one (the panel's detalleinicialtireselector()).
template <class Panel> void buildBrandedSections(Panel& panel, const DetalleFace& face);
// Destroys the tyre view and every panel under "detalle" (this one when it stands elsewhere).
template <class Panel> void removePanel(Panel& panel);
} // namespace DetalleBuilder
