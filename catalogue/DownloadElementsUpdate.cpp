#include "catalogue/DownloadElementsUpdate.h"

#include "catalogue/ContentAddress.h"
#include "catalogue/ContentCheck.h"
#include "catalogue/ContentManifest.h"
#include "catalogue/ContentServers.h"
#include "catalogue/LoadingBarScript.h"
#include "catalogue/MensajeAdvertencia.h"
#include "catalogue/SaveLoad.h"
#include "catalogue/UpdateElements.h"
#include "platform/core/Files.h"
#include "platform/core/Folders.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/device/SharedStorage.h"
#include "platform/http/HttpClient.h"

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

using Kind = ContentStage::Kind;

// The stages in order: the guides, the product pictures, the frame sets, the folders of the
// document pictures, then the document pictures in their three sizes. Brand icons and technology
// pictures are not among them.
constexpr ContentStage kStages[] = {
    {Kind::Guides},
    {.kind = Kind::Files, .list = "images", .status = "Imagenes ", .countLog = "cantidadImages: "},
    {Kind::FrameSets},
    {Kind::Folders},
    {.kind = Kind::Files,
     .list = "images",
     .folder = "llantas346x425",
     .status = "Imagenes PDFx1 ",
     .countLog = "cantidadImages_346x425: "},
    {.kind = Kind::Files,
     .list = "images",
     .folder = "llantas220x270",
     .status = "Imagenes PDFx2 ",
     .countLog = "cantidadImages: "},
    {.kind = Kind::Files,
     .list = "images",
     .folder = "llantas132x162",
     .status = "Imagenes PDFx3 ",
     .countLog = "cantidadImages: "},
};

// The package folder holds the name (a plain existence test; refused names count as absent).
bool packageHolds(const std::string& relative, bool folder) {
    const auto path = Files::confined(Folders::package(), relative);
    return path && (folder ? Files::isFolder(*path) : Files::isFile(*path));
}
} // namespace

void DownloadElementsUpdate::StartDownloadFiles() {
    ContentChain::restart(chain_);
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
    return ContentChain::startJSON(*this, ContentServers::defaultServer());
}

void DownloadElementsUpdate::stopped() {
    chain_.running = false;
    const char* sentence = ContentChain::stopSentence(chain_);
    if (UpdateElements::_instance)
        UpdateElements::_instance->stopped(sentence);
    else
        MensajeAdvertencia::show(sentence);
}

bool DownloadElementsUpdate::readName(JsonValue item, std::string& name) {
    return ContentManifest::name(item, name, chain_.running);
}

Routine DownloadElementsUpdate::downloadFiles(std::string) {
    chain_.base = ContentServers::defaultServer() + "/web/downloads/";
    itemData = ContentManifest::readCopy(jsonString);
    if (!itemData.ok()) {
        stopped();
        co_return;
    }
    show(0, "Guardando Archivos en el movil...");
    ContentChain::beginList(chain_, itemData, "files", cantidadPDF, "cantidadPDF: ");
    co_await ContentChain::runStages(*this, kStages, false);
}

Routine DownloadElementsUpdate::fetch(std::string relative, std::string status, bool guide) {
    const auto target = Files::confined(Folders::storage(), relative);
    if (!target) co_return; // refused and logged; the file is skipped
    co_await nextFrame();
    auto request =
        HttpClient::instance().get(chain_.base + contentAddressPath(relative), HttpBodyLimit::Content);
    // Each frame shows the request's own progress, the frame it completes in too, so that a file
    // that arrives within a frame still shows on the bar.
    for (;;) {
        const float progress = request->progress();
        if (guide && res) res->text = "downloaded " + Numbers::formatGeneral(progress * 100.0f) + "%...";
        show(hundredths(progress), status);
        if (request->isDone()) break;
        co_await nextFrame();
    }
    ContentChain::keep(chain_, *request, relative, *target);
}

Routine DownloadElementsUpdate::guides() {
    const JsonValue items = ContentManifest::list(itemData, "files", chain_.running);
    for (size_t i = 0; chain_.running && i < items.count(); ++i) {
        std::string name;
        if (!readName(items[i], name)) co_return;
        if (res) res->text = name;
        const auto stored = Files::confined(Folders::storage(), name);
        if (!stored || (ContentCheck::stored(*stored) && !reescribir)) continue;
        co_await fetch(name, "Descargando " + name, true);
        if (!chain_.running) co_return;
        Log::info("fullPath: " + *stored);
        Log::info(Files::exists(*stored) ? "si existe" : "no existe");
    }
}

Routine DownloadElementsUpdate::fileStage(const ContentStage& stage) {
    const JsonValue items =
        ContentChain::beginList(chain_, itemData, stage.list, cantidadImages, stage.countLog);
    const std::string prefix = *stage.folder == '\0' ? "" : std::string(stage.folder) + "/";
    for (size_t i = 0; chain_.running && i < items.count(); ++i) {
        std::string name;
        if (!readName(items[i], name)) co_return;
        // The name itself must stay inside a folder, not only the joined relative name.
        if (!Files::confined(Folders::storage(), name)) continue;
        const std::string relative = prefix + name + stage.extension;
        if (packageHolds(relative, false)) continue;
        co_await fetch(relative, stage.status + ContentManifest::position(i, items.count()), false);
    }
}

Routine DownloadElementsUpdate::frameSets() {
    const JsonValue items =
        ContentChain::beginList(chain_, itemData, "folders", cantidadFolders, "cantidadFolders: ");
    for (size_t i = 0; chain_.running && i < items.count(); ++i) {
        std::string name;
        if (!readName(items[i], name)) co_return;
        const auto folder = Files::confined(Folders::storage(), name);
        if (!folder || packageHolds(name, true)) continue;
        if (!Files::createFolder(*folder)) {
            ContentChain::storageFault(chain_, "create " + name);
            co_return;
        }
        for (int frame = 1; chain_.running && frame <= 30; ++frame) {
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
            ContentChain::storageFault(chain_, std::string("create ") + folder);
            co_return;
        }
        co_await nextFrame();
    }
}

Routine DownloadElementsUpdate::finishDownloadFiles() {
    ContentChain::saveLogin(chain_);
    if (UpdateElements::_instance) UpdateElements::_instance->finished();
    if (LoadingBarScript::_instance)
        LoadingBarScript::_instance->LoadLevel("LoadJSON");
    else
        Log::error("no loading screen on this screen");
    Log::info("Se termino la descarga de archivos actualizacion");
    co_await nextFrame();
}
