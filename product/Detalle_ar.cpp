/*
 * Runs the panel from start to close and loads its turntable from an archive, leaving the sections
 * to DetalleBuilder and the size rows to DetalleSizeList. The panel attaches itself as the source
 * of the detail lists at start and again before its sections are built. The turntable is separate:
 * crearllanta starts a routine that waits for the archive, clones its object and gives it the
 * product's frames.
 */
#include "product/Detalle_ar.h"

#include "catalogue/Brands.h"
#include "catalogue/Globals.h"
#include "catalogue/ScreenControllers.h"
#include "platform/core/Files.h"
#include "platform/core/Folders.h"
#include "platform/engine/AssetCache.h"
#include "platform/engine/Engine.h"
#include "product/DetalleBuilder.h"
#include "product/Elementos.h"
#include "product/Rotate2D.h"

// product_marca must be filled in before this runs, because the brand style is picked from it.
void Detalle_ar::start() {
    _instance = this;
    ScreenControllers::detalle.attach(*this, {&product_id, &product_mesure});
    DetalleBuilder::startShowing(*this);
    DetalleBuilder::styleByBrand(*this, &kBrands[product_marca == "1" ? 0 : 1]);
}

// The flag is left alone when _instance refers to another panel, so destroying an older panel does
// not mark a newer one as closed.
void Detalle_ar::onDestroy() {
    // Whatever destroys the open panel leaves the back key nothing to close.
    if (!_instance || _instance.get() == this) Globals::activedetail = false;
}

void Detalle_ar::activardetalle() {
    // The detail list builders read this panel's own product and size.
    ScreenControllers::detalle.attach(*this, {&product_id, &product_mesure});
    DetalleBuilder::buildBrandedSections(*this, kFace);
}

void Detalle_ar::desactivardetalle() {
    Globals::activedetail = false;
    DetalleBuilder::removePanel(*this);
    Elementos::toggleCurrent();
}

void Detalle_ar::seleccionar() {
    // The texts come from this panel's own drop-downs; one that is not set gives an empty text.
    DetalleSizeList::seleccionar(*this, kFace,
                                 {dropdown_ancho ? dropdown_ancho->selecancho : "",
                                  dropdown_serie ? dropdown_serie->selecserie : "",
                                  dropdown_rin ? dropdown_rin->selecrin : ""});
}

// The archive turntable.

void Detalle_ar::crearllanta() {
    const std::string file = Folders::storage() + "/llanta.assetpak";
    if (respuesta) respuesta->text += std::string("exist: ") + (Files::isFile(file) ? "True" : "False");
    // The routine continues once the request is done, so the turntable is not there yet when this
    // method returns.
    startRoutine(LoadStorage(AssetCache::requestArchive("file://" + file)));
}

// The request is taken by value, so the routine shares its ownership while it is suspended.
Routine Detalle_ar::LoadStorage(std::shared_ptr<ArchiveLoad> request) {
    co_await request;
    const auto& archive = request->archive();
    // A reported error ends the load even if an archive is present, and that archive is then
    // unloaded.
    if (!request->error().empty() || !archive) {
        if (respuesta) respuesta->text += ", error: " + request->error();
        if (archive) archive->unload();
        co_return;
    }
    SceneObject* holder = tagged("modelado3d");
    const auto asset = archive->loadAsset("llanta");
    if (holder != nullptr && asset) {
        SceneObject& turntable = engine().clone(asset->instantiate(), *holder);
        // Uses the viewer the object already carries and adds one only when there is none.
        auto& viewer = turntable.get<Rotate2D>() ? *turntable.get<Rotate2D>() : turntable.add<Rotate2D>();
        // The frames come from the storage folder only; a refused name reads none.
        if (const auto folder = Files::confined(Folders::storage(), product_foto)) {
            const std::vector<Sprite> frames = DetalleSections::turntableFrames(*folder);
            // Frames are appended in turning order, after any the viewer already holds.
            viewer.imgllantas.insert(viewer.imgllantas.end(), frames.begin(), frames.end());
        }
        turntable.position = {0, 0, 0};
    }
    // Comes last because the asset is cloned from the open archive; it also runs when the holder
    // or the asset is missing.
    archive->unload();
}
