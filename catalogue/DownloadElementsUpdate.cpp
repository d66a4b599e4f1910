#include "catalogue/DownloadElementsUpdate.h"

#include "catalogue/ContentAddress.h"
#include "catalogue/ContentCheck.h"
#include "catalogue/ContentManifest.h"
#include "catalogue/ContentServers.h"
#include "catalogue/LoadingBarScript.h"
#include "catalogue/MensajeAdvertencia.h"
#include "catalogue/SaveLoad.h"
#include "catalogue/UpdateElements.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/HttpClient.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "platform/SharedStorage.h"

namespace {
// The progress and status shown on the loading screen, when the screen has the update.
void show(float progress, const std::string& status) {
    if (!UpdateElements::_instance) return;
    UpdateElements::_instance->porcentaje = progress;
    UpdateElements::_instance->mensaje = status;
}

// A request's own progress taken to the nearest hundredth, halves to even.
float hundredths(float progress) {
    return Numbers::roundHalfEven(progress * 100.0f) / 100.0f;
}

// The package folder holds the name (a plain existence test; refused names count as absent).
bool packageHolds(const std::string& relative, bool folder) {
    const auto path = Files::confined(Folders::package(), relative);
    return path && (folder ? Files::isFolder(*path) : Files::isFile(*path));
}
} // namespace

void DownloadElementsUpdate::StartDownloadFiles() {
    running_ = true; // a new try after a chain that stopped
    missed_ = 0;
    startRoutine(startDownloadFiles());
}

Routine DownloadElementsUpdate::startDownloadFiles() {
    pathStart = SharedStorage::folder();
    if (!Files::isFolder(pathStart) && !Files::createSharedFolder(pathStart))
        Log::error("could not create " + pathStart); // nothing is written there, so the chain goes on
    co_await nextFrame();
    startRoutine(StartJSON());
}

Routine DownloadElementsUpdate::StartJSON() {
    auto manifest = HttpClient::instance().get(ContentServers::defaultServer() + "/web/product/appfiles");
    co_await manifest;
    if (manifest->failed()) {
        ContentManifest::reportFailure(*manifest);
        startRoutine(openFilesDevice());
        stopped();
        co_return;
    }
    startRoutine(ProcessSavejson(manifest->text()));
}

void DownloadElementsUpdate::stopped() {
    running_ = false;
    if (UpdateElements::_instance)
        UpdateElements::_instance->stopped(LoadJSONS::kDownloadFailed);
    else
        MensajeAdvertencia::show(LoadJSONS::kDownloadFailed);
}

Routine DownloadElementsUpdate::ProcessSavejson(std::string manifest) {
    if (!ContentManifest::saveCopy(manifest)) {
        stopped();
        co_return;
    }
    co_await nextFrame();
    startRoutine(downloadFiles(std::move(manifest)));
}

JsonValue DownloadElementsUpdate::list(const char* key) {
    return ContentManifest::list(itemData, key, running_);
}

bool DownloadElementsUpdate::readName(JsonValue item, std::string& name) {
    return ContentManifest::name(item, name, running_);
}

Routine DownloadElementsUpdate::downloadFiles(std::string) {
    base_ = ContentServers::defaultServer() + "/web/downloads/";
    itemData = ContentManifest::readCopy(jsonString);
    if (!itemData.ok()) {
        stopped();
        co_return;
    }
    show(0, "Guardando Archivos en el movil...");
    cantidadPDF = static_cast<int>(list("files").count());
    Log::info("cantidadPDF: " + std::to_string(cantidadPDF));

    if (running_) co_await guides();
    if (running_) co_await pictures("", "Imagenes ", "cantidadImages: ");
    if (running_) co_await frameSets();
    if (running_) co_await prepareFolders();
    if (running_) co_await pictures("llantas346x425", "Imagenes PDFx1 ", "cantidadImages_346x425: ");
    if (running_) co_await pictures("llantas220x270", "Imagenes PDFx2 ", "cantidadImages: ");
    if (running_) co_await pictures("llantas132x162", "Imagenes PDFx3 ", "cantidadImages: ");
    if (running_)
        startRoutine(finishDownloadFiles());
    else
        stopped();
}

Routine DownloadElementsUpdate::fetch(std::string relative, std::string status, bool guide) {
    const auto target = Files::confined(Folders::storage(), relative);
    if (!target) co_return; // refused and logged; the file is skipped
    co_await nextFrame();
    auto request = HttpClient::instance().get(base_ + contentAddressPath(relative), HttpBodyLimit::Content);
    while (!request->isDone()) {
        const float progress = request->progress();
        if (guide && res) res->text = "downloaded " + Numbers::formatGeneral(progress * 100.0f) + "%...";
        show(hundredths(progress), status);
        co_await nextFrame();
    }
    if (request->failed()) { // nothing written; an earlier file of that name stays
        ++missed_;
        co_return;
    }
    if (!ContentCheck::fits(relative, request->bytes())) {
        Log::error("the answer for " + relative + " is not that file; it is not kept");
        ++missed_;
        co_return;
    }
    if (!Files::writeBytes(*target, request->bytes())) {
        Log::error("could not write " + relative);
        running_ = false;
    }
}

Routine DownloadElementsUpdate::guides() {
    const JsonValue items = list("files");
    for (size_t i = 0; running_ && i < items.count(); ++i) {
        std::string name;
        if (!readName(items[i], name)) co_return;
        if (res) res->text = name;
        const auto stored = Files::confined(Folders::storage(), name);
        if (!stored || (ContentCheck::stored(*stored) && !reescribir)) continue;
        co_await fetch(name, "Descargando " + name, true);
        if (!running_) co_return;
        Log::info("fullPath: " + *stored);
        Log::info(Files::exists(*stored) ? "si existe" : "no existe");
    }
}

Routine DownloadElementsUpdate::pictures(const char* folder, const char* status, const char* countLog) {
    const JsonValue items = list("images");
    cantidadImages = static_cast<int>(items.count());
    Log::info(countLog + std::to_string(cantidadImages));
    const std::string prefix = *folder == '\0' ? "" : std::string(folder) + "/";
    for (size_t i = 0; running_ && i < items.count(); ++i) {
        std::string name;
        if (!readName(items[i], name)) co_return;
        // The name itself must stay inside a folder, not only the joined relative name.
        if (!Files::confined(Folders::storage(), name)) continue;
        const std::string relative = prefix + name;
        if (packageHolds(relative, false)) continue;
        co_await fetch(relative, status + ContentManifest::position(i, items.count()), false);
    }
}

Routine DownloadElementsUpdate::frameSets() {
    const JsonValue items = list("folders");
    cantidadFolders = static_cast<int>(items.count());
    Log::info("cantidadFolders: " + std::to_string(cantidadFolders));
    for (size_t i = 0; running_ && i < items.count(); ++i) {
        std::string name;
        if (!readName(items[i], name)) co_return;
        const auto folder = Files::confined(Folders::storage(), name);
        if (!folder || packageHolds(name, true)) continue;
        if (!Files::createFolder(*folder)) {
            Log::error("could not create " + name);
            running_ = false;
            co_return;
        }
        for (int frame = 1; running_ && frame <= 30; ++frame) {
            const std::string file = std::to_string(frame) + ".jpg";
            if (ContentCheck::stored(*folder + "/" + file)) continue;
            co_await fetch(name + "/" + file,
                           ContentManifest::position(i, items.count()) + ", imagenes " +
                               std::to_string(frame) + "/30",
                           false);
        }
    }
}

Routine DownloadElementsUpdate::prepareFolders() {
    for (const char* folder : {"/llantas346x425", "/llantas220x270", "/llantas132x162"}) {
        if (Files::isFolder(SaveLoad::path(folder))) continue;
        if (!Files::createFolder(SaveLoad::path(folder))) {
            Log::error(std::string("could not create ") + folder);
            running_ = false;
            co_return;
        }
        co_await nextFrame();
    }
}

Routine DownloadElementsUpdate::finishDownloadFiles() {
    SaveLoad::SaveLogin();
    if (missed_ > 0) {
        Log::error(std::to_string(missed_) + " content files could not be fetched");
        MensajeAdvertencia::showOn("Menu", ContentManifest::kSomeMissing);
    }
    if (UpdateElements::_instance) UpdateElements::_instance->finished();
    if (LoadingBarScript::_instance)
        LoadingBarScript::_instance->LoadLevel("LoadJSON");
    else
        Log::error("no loading screen on this screen");
    Log::info("Se termino la descarga de archivos actualizacion");
    co_await nextFrame();
}

Routine DownloadElementsUpdate::openFilesDevice() {
    Log::info("No hay conexion a internet, se abriran los archivos que vienen en el dispositivo");
    co_await nextFrame();
}
