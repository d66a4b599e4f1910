/*
 * Downloads the content of the catalogue file by file, driven by the stage table below.
 * StartDownloadFiles() resets the chain and requests the manifest; once its copy is saved,
 * downloadFiles() reads that copy back and ContentChain::runStages() calls the stage methods here
 * in table order. Each stage walks one manifest list, skips what is stored and not marked for
 * update, and passes the rest to fetch(), which hands the result to ContentChain::keep(). The
 * stages share `chain_`, whose `running` flag ends them early, and write their progress to the
 * store, which must exist before the chain starts.
 */
#include "catalogue/DownloadElements.h"

#include "catalogue/ContentAddress.h"
#include "catalogue/ContentCheck.h"
#include "catalogue/ContentManifest.h"
#include "catalogue/ContentServers.h"
#include "catalogue/LoadingBarScript.h"
#include "catalogue/MensajeAdvertencia.h"
#include "catalogue/SaveLoad.h"
#include "platform/core/Files.h"
#include "platform/core/Folders.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/http/HttpClient.h"

namespace {

// Dereferenced without a test: callers need a live store, whereas stopped() checks for one itself.
LoadJSONS& store() {
    return *LoadJSONS::_instance;
}
bool mexico() {
    return store().pais == "mexico";
}

void logProgress() {
    Log::info("LoadJSONS._instance.porcentaje: " + Numbers::formatGeneral(store().porcentaje));
}

// The set's folder name with "_" as blanks, upper-cased, as the status text shows it.
std::string setTitle(std::string name) {
    // "aro_17" is shown as "ARO 17".
    for (char& c : name)
        c = c == '_' ? ' ' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

using Kind = ContentStage::Kind;

// The stages in order: the guides (1), the product pictures (2), the frame sets (3), the content
// folders, then the document pictures, brand icons and technology pictures (4 to 17; 9, 14 and 15
// for "mexico" only).
constexpr ContentStage kStages[] = {
    {Kind::Guides},
    {Kind::Files, "images", "", "", -1, 0.05f, "Descargando imagenes de productos ", "cantidadImages: "},
    {Kind::FrameSets},
    {Kind::Folders},
    {Kind::Files, "images", "llantas346x425", "", 0.80f, 0.02f, "Descargando imagenes para PDF's ",
     "cantidadImages_346x425: "},
    {Kind::Files, "images", "llantas220x270", "", 0.82f, 0.02f, "Descargando imagenes para PDF's ",
     "cantidadImages: "},
    {Kind::Files, "images", "llantas132x162", "", 0.84f, 0.02f, "Descargando imagenes para PDF's ",
     "cantidadImages: "},
    {Kind::Files, "ico_general", "veltrano190x216", ".png", 0.86f, 0.02f,
     "Descargando iconos Veltrano para Ficha Técnica ", "cantidadImages: "},
    {Kind::Files, "ico_general", "halvorn190x216", ".png", 0.88f, 0.02f,
     "Descargando iconos Halvorn para Ficha Técnica ", "cantidadImages: "},
    {Kind::Files, "ico_general", "tessaro190x216", ".png", 0.88f, 0.02f,
     "Descargando iconos Tessaro para Ficha Técnica ", "cantidadImages: ", true},
    {Kind::Files, "ico_general", "veltrano110x125blanco", ".jpg", 0.90f, 0.02f,
     "Descargando iconos Veltrano para PDF's ", "cantidadImages: "},
    {Kind::Files, "ico_general", "veltrano110x125gris", ".jpg", 0.92f, 0.02f,
     "Descargando iconos Veltrano para PDF's ", "cantidadImages: "},
    {Kind::Files, "ico_general", "halvorn110x125blanco", ".jpg", 0.94f, 0.02f,
     "Descargando iconos Halvorn para PDF's ", "cantidadImages: "},
    {Kind::Files, "ico_general", "halvorn110x125gris", ".jpg", 0.96f, 0.02f,
     "Descargando iconos Halvorn para PDF's ", "cantidadImages: "},
    {Kind::Files, "ico_general", "tessaro110x125blanco", ".jpg", 0.94f, 0.02f,
     "Descargando iconos Tessaro para PDF's ", "cantidadImages: ", true},
    {Kind::Files, "ico_general", "tessaro110x125gris", ".jpg", 0.96f, 0.02f,
     "Descargando iconos Tessaro para PDF's ", "cantidadImages: ", true},
    {Kind::Files, "technologies", "tecnologias400x417", ".png", 0.98f, 0.01f,
     "Descargando imagenes de Tecnologías ", "cantidadImages: "},
    {Kind::Files, "technologies", "tecnologias134x116", ".jpg", 0.99f, 0.01f,
     "Descargando imagenes de Tecnologías ", "cantidadImages: "},
};

// Together with the Mexico list below, this names each folder that a file stage writes to; a stage
// with a new folder needs an entry here.
const char* const kFolders[] = {"/llantas346x425",       "/llantas220x270",      "/llantas132x162",
                                "/veltrano190x216",      "/halvorn190x216",      "/veltrano110x125blanco",
                                "/halvorn110x125blanco", "/veltrano110x125gris", "/halvorn110x125gris",
                                "/tecnologias400x417",   "/tecnologias134x116"};
const char* const kMexicoFolders[] = {"/tessaro190x216", "/tessaro110x125blanco", "/tessaro110x125gris"};
} // namespace

void DownloadElements::StartDownloadFiles() {
    // Without this reset a retry would find `running` still false and stop before its first stage.
    ContentChain::restart(chain_);
    startRoutine(startDownloadFiles());
}

Routine DownloadElements::startDownloadFiles() {
    co_await nextFrame();
    startRoutine(StartJSON());
}

Routine DownloadElements::StartJSON() {
    return ContentChain::startJSON(*this, ContentServers::forCountry(store().pais));
}

void DownloadElements::stopped() {
    // Some callers arrive with the flag still true, such as a failed manifest request or an
    // unreadable copy.
    chain_.running = false;
    if (LoadJSONS::_instance) LoadJSONS::_instance->contentDownloadFailed(ContentChain::stopSentence(chain_));
}

bool DownloadElements::frameSetStored(const std::string& folder) {
    if (!Files::isFolder(folder)) return false;
    // The set counts as stored only with all of 1.jpg to 30.jpg present and fitting; one gap sends
    // it back through frameSets().
    for (int frame = 1; frame <= 30; ++frame)
        if (!ContentCheck::stored(folder + "/" + std::to_string(frame) + ".jpg")) return false;
    return true;
}

bool DownloadElements::readItem(JsonValue item, std::string& name, bool& update) {
    // A missing "update" stops the whole chain, not just this item: callers leave their stage on
    // false, and runStages() sees the cleared flag.
    if (!item["update"].exists()) {
        Log::error("a manifest item lacks its update");
        chain_.running = false;
        return false;
    }
    // Any text other than "1" means no forced download.
    update = item["update"].text() == "1";
    return ContentManifest::name(item, name, chain_.running);
}

// The manifest text passed in is ignored; the lists come from the copy on the device.
Routine DownloadElements::downloadFiles(std::string) {
    chain_.base = ContentServers::forCountry(store().pais) + "/web/downloads/";
    if (iva != "country") SaveLoad::SaveIva(iva);
    store().mensaje = "Guardando Archivos en el movil...";
    store().porcentaje = 0;
    itemData = ContentManifest::readCopy(jsonString);
    if (!itemData.ok()) {
        stopped();
        co_return;
    }
    // Counted ahead of the stages because guides() divides its share of the bar by it. A missing
    // list clears `running`, so no stage starts.
    cantidadPDF = static_cast<int>(ContentManifest::list(itemData, "files", chain_.running).count());
    co_await ContentChain::runStages(*this, kStages, mexico());
}

Routine DownloadElements::fetch(std::string relative, bool fromPackage, std::string status) {
    // The name comes from the manifest, so it must resolve inside the storage folder before
    // anything is requested.
    const auto target = Files::confined(Folders::storage(), relative);
    if (!target) co_return; // refused and logged; the file is skipped
    // The package is read by its plain path, while the server address needs the name encoded.
    auto request = fromPackage ? HttpClient::instance().getPackageFile(Folders::package() + "/" + relative)
                               : HttpClient::instance().get(chain_.base + contentAddressPath(relative),
                                                            HttpBodyLimit::Content);
    store().mensaje = status; // also for a package copy, which completes at once
    while (!request->isDone()) {
        co_await nextFrame();
        // Set again each frame, so a text written elsewhere meanwhile does not stay.
        store().mensaje = status;
    }
    // Failures are dealt with in keep(), so callers need not test a result; they see only
    // `running`.
    ContentChain::keep(chain_, *request, relative, *target);
}

Routine DownloadElements::guides() {
    const JsonValue items = ContentManifest::list(itemData, "files", chain_.running);
    for (size_t i = 0; chain_.running && i < items.count(); ++i) {
        std::string name;
        bool update = false;
        if (!readItem(items[i], name, update)) co_return;
        if (res) res->text = name;
        const auto stored = Files::confined(Folders::storage(), name);
        // A refused name is skipped; a stored guide is fetched again only when its update is set.
        if (!stored || (ContentCheck::stored(*stored) && !update)) continue;
        co_await nextFrame();
        co_await fetch(name, false,
                       "Descargando guías de productos " + ContentManifest::position(i, items.count()));
        // With 10 guides each one fetched adds 0.005; skipped ones add nothing.
        store().porcentaje += 0.05f / static_cast<float>(cantidadPDF);
        logProgress();
    }
    // Closes the gap left by skipped guides, so the product pictures start from 0.05 and can reach
    // 0.10.
    store().porcentaje = 0.05f;
    co_await nextFrame();
}

Routine DownloadElements::fileStage(const ContentStage& stage) {
    // A negative start leaves the bar where the previous stage ended.
    if (stage.start >= 0) store().porcentaje = stage.start;
    const JsonValue items =
        ContentChain::beginList(chain_, itemData, stage.list, cantidadImages, stage.countLog);
    const bool topLevel = *stage.folder == '\0';
    const bool logged = !topLevel; // stage 2 logs only what it downloads
    for (size_t i = 0; chain_.running && i < items.count(); ++i) {
        std::string name;
        bool update = false;
        if (!readItem(items[i], name, update)) co_return;
        // Folder "veltrano190x216", name "frio" and extension ".png" give
        // "veltrano190x216/frio.png"; with no folder the name stands alone, without a leading "/".
        const std::string relative =
            (topLevel ? "" : std::string(stage.folder) + "/") + name + stage.extension;
        const auto stored = Files::confined(Folders::storage(), relative);
        const auto packaged = Files::confined(Folders::package(), relative);
        // The name must stay inside both the storage and the package folder, or the item is
        // skipped.
        if (!stored || !packaged) continue;
        auto probe = HttpClient::instance().getPackageFile(*packaged);
        co_await probe;
        // A package read that succeeds makes fetch() copy the file from there instead of
        // downloading it.
        const bool inPackage = !probe->failed();
        if (std::string_view(stage.folder) == "llantas346x425") Log::info("originalPath: " + *packaged);
        if (ContentCheck::stored(*stored) && !update) continue;
        co_await nextFrame();
        co_await fetch(relative, inPackage, stage.status + ContentManifest::position(i, items.count()));
        // A share of 0.02 over 40 items adds 0.0005 for each file fetched; the next stage's own
        // start makes up for those skipped.
        store().porcentaje += stage.share / static_cast<float>(items.count());
        if (logged || !inPackage) logProgress();
    }
    co_await nextFrame();
}

Routine DownloadElements::frameSets() {
    // The sets fill the bar from 0.10 to 0.80, where the first document pictures begin.
    store().porcentaje = 0.1f;
    const JsonValue items =
        ContentChain::beginList(chain_, itemData, "folders", cantidadFolders, "cantidadFolders: ");
    for (size_t i = 0; chain_.running && i < items.count(); ++i) {
        std::string name;
        bool update = false;
        if (!readItem(items[i], name, update)) co_return;
        const auto folder = Files::confined(Folders::storage(), name);
        const auto packaged = Files::confined(Folders::package(), name);
        if (!folder || !packaged) continue;
        auto probe = HttpClient::instance().getPackageFile(*packaged);
        co_await probe;
        // One probe of the folder's path decides the source for all 30 frames of the set.
        const bool inPackage = !probe->failed();
        if (frameSetStored(*folder) && !update) continue;
        co_await nextFrame();
        // Also reached when the folder exists but lacks frames. Without a folder none of the 30
        // frames could be kept, so a failure stops the chain instead of counting as missed.
        if (!Files::createFolder(*folder)) {
            ContentChain::storageFault(chain_, "create " + name);
            co_return;
        }
        for (int frame = 1; chain_.running && frame <= 30; ++frame) {
            const std::string relative = name + "/" + std::to_string(frame) + ".jpg";
            // A set interrupted earlier resumes here: frames already stored are passed over unless
            // the set is marked for update.
            if (ContentCheck::stored(*folder + "/" + std::to_string(frame) + ".jpg") && !update) continue;
            co_await nextFrame();
            co_await fetch(relative, inPackage,
                           "Descargando 360 '" + setTitle(name) + "' (" +
                               ContentManifest::position(i, items.count()) + " - " + std::to_string(frame) +
                               "/30)");
            // Four sets make 120 frames, so each one fetched adds about 0.0058.
            store().porcentaje += 0.7f / static_cast<float>(cantidadFolders * 30);
        }
    }
}

Routine DownloadElements::prepareFolders() {
    // True means the folder is missing and has to be created.
    auto prepare = [](const char* folder) { return !Files::isFolder(SaveLoad::path(folder)); };
    std::vector<const char*> folders(std::begin(kFolders), std::end(kFolders));
    if (mexico()) folders.insert(folders.end(), std::begin(kMexicoFolders), std::end(kMexicoFolders));
    for (const char* folder : folders) {
        if (!prepare(folder)) continue;
        co_await nextFrame();
        // A failure here is only logged and the chain goes on, unlike in frameSets().
        if (!Files::createFolder(SaveLoad::path(folder)))
            Log::error(std::string("could not create ") + folder);
    }
    co_await nextFrame();
}

Routine DownloadElements::finishDownloadFiles() {
    // Comes before the screen change, because it registers the warning that the next "Menu" shows.
    ContentChain::saveLogin(chain_);
    LoadingBarScript::open("Menu");
    Log::info("Se termino la descarga de archivos");
    co_await nextFrame();
}
