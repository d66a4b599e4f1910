/*
 * Turns a button number into a file name through kGuides, remembers it in fileName and passes its
 * path in the storage folder to a share routine, while start() picks the panel by the store's
 * country.
 */
#include "quotation/GuiasProductos.h"

#include "catalogue/LoadJSONS.h"
#include "platform/core/Folders.h"
#include "platform/core/Log.h"
#include "quotation/DocumentShare.h"

#include <array>

namespace {
// The order is the button numbering: button 1 reads index 0 and button 8 index 7, so moving an
// entry changes what a button shares.
constexpr std::array<const char*, 8> kGuides{
    "PDF_VELTRANO_AUTO.pdf",  "PDF_HALVORN_AUTO.pdf",           "PDF_VELTRANO_SUV.pdf",
    "PDF_HALVORN_SUV.pdf",    "PDF_GUIAS_PRODUCTOS_MEXICO.pdf", "PDF_VELTRANO_MEXICO.pdf",
    "PDF_HALVORN_MEXICO.pdf", "PDF_TESSARO_MEXICO.pdf",
};
} // namespace

std::optional<std::string> GuiasProductos::guideFile(int number) {
    if (number < 1 || number > static_cast<int>(kGuides.size())) return std::nullopt;
    return kGuides[static_cast<size_t>(number - 1)];
}

void GuiasProductos::start() {
    _instance = this;
    // With no store loaded this is false, and the regional panel shows.
    const bool mexico = LoadJSONS::_instance && LoadJSONS::_instance->pais == "mexico";
    if (auto* panel = guiasdeproductos_regionandina.get()) panel->setActive(!mexico);
    if (auto* panel = guiasdeproductos_mexico.get()) panel->setActive(mexico);
}

void GuiasProductos::abrirpdf(int number) {
    if (auto guide = guideFile(number)) fileName = *guide;
    if (!fileName) {
        Log::info("no product guide chosen yet, nothing to share");
        return;
    }
    startRoutine(TakeSSAndShare(Folders::storage() + "/" + *fileName));
}

// Takes the path by value because abrirpdf() passes a temporary string, gone when the routine
// resumes.
Routine GuiasProductos::TakeSSAndShare(std::string path) {
    co_await DocumentShare::shareAtEndOfFrame(std::move(path), "RODAVIA", "Guías de productos");
}
