// The catalogue sync of the data store: the full download after a login or an update request,
// and the logged-in read from the device.
#include "catalogue/CatalogueBatchWrite.h"
#include "catalogue/CatalogueDatasets.h"
#include "catalogue/ContentServers.h"
#include "catalogue/DownloadElements.h"
#include "catalogue/LoadJSONS.h"
#include "catalogue/LoadingBarScript.h"
#include "catalogue/Login.h"
#include "catalogue/MensajeActualizar.h"
#include "catalogue/MensajeAdvertencia.h"
#include "catalogue/SaveLoad.h"
#include "platform/core/FileSwitch.h"
#include "platform/core/Files.h"
#include "platform/core/Folders.h"
#include "platform/core/LeftoverSweep.h"
#include "platform/core/Log.h"
#include "platform/http/HttpClient.h"

namespace {
// The specific cause goes to the error log and the general kDownloadFailed sentence to the info
// log. Neither reaches the screen from here; the callers pass the warning to stopChain for that.
void logFailure(const std::string& error) {
    Log::error(error);
    Log::info(LoadJSONS::kDownloadFailed);
}

// Server, group and name are simply joined, so any slash between them has to come from the parts.
// With pais "peru" and a dataset whose countrySuffix is set, the address ends in "?country=peru";
// with "mexico" nothing is appended, whatever the flag says.
std::string address(const CatalogueDataset& dataset, const std::string& pais) {
    std::string url = ContentServers::forCountry(pais) + dataset.group + dataset.name;
    if (pais != "mexico" && dataset.countrySuffix) url += "?country=" + HttpClient::encode(pais);
    return url;
}

} // namespace

void LoadJSONS::showLoadingScreen() {
    if (LoadingBarScript::_instance) LoadingBarScript::_instance->show();
}

// Entry for the full chain: startJSON, ProcessSavejson, loadJSON, then the content download.
// `pais` must be set before the call, because startJSON builds the addresses from it.
void LoadJSONS::startLoadJSON() {
    showLoadingScreen();
    startRoutine(startJSON());
}

// Entry for the read from the device alone: no catalogue request is made, and the files already
// stored are parsed.
void LoadJSONS::segundavez() {
    showLoadingScreen();
    startRoutine(loadJSON2());
}

Routine LoadJSONS::startJSON() {
    const auto& datasets = catalogueDatasets();
    std::array<std::shared_ptr<HttpRequest>, kDatasetCount> requests;
    // Every request is made before the first one is awaited, so the datasets do not queue behind
    // each other. The waits below follow index order, so the bar moves by dataset and not by
    // whichever answer arrives first.
    for (size_t i = 0; i < kDatasetCount; ++i)
        requests[i] = HttpClient::instance().getJson(address(datasets[i], pais));
    porcentaje = 0;
    mensaje = "Abriendo JSONS...";
    for (size_t i = 0; i < kDatasetCount; ++i) {
        co_await requests[i];
        porcentaje += catalogueDownloadStep(i);
    }
    // Failures are looked at only after all requests have ended. One failed dataset rejects the
    // whole download, since the catalogue is replaced as a set or not at all.
    for (const auto& request : requests) {
        if (request->failed()) {
            logFailure(request->error());
            stopChain(kDownloadFailed, false);
            co_return;
        }
    }
    // Every answer must be JSON before anything is saved, so a good catalogue on the device is
    // never replaced by a broken one. The trees parsed with the answers are kept for the read.
    std::array<std::string, kDatasetCount> texts;
    for (size_t i = 0; i < kDatasetCount; ++i) {
        const JsonParse& parsed = requests[i]->json();
        if (!parsed.ok()) {
            logFailure(std::string(datasets[i].name) + " is not JSON: " + parsed.error);
            // Trees of earlier datasets may already be kept: if index 5 is broken, 0 to 4 are in
            // reads_. They are dropped before stopChain, which for a logged-in seller starts
            // loadJSON2 on the same reads_.
            reads_.drop();
            stopChain(kDownloadFailed, false);
            co_return;
        }
        reads_.keepTree(i, parsed);
        // The text is taken out of the request only after json() has parsed it; the file is
        // written from this text.
        texts[i] = requests[i]->takeText();
    }
    startRoutine(ProcessSavejson(std::move(texts)));
}

// `texts` is taken by value so that this routine's own frame holds the strings across its waits;
// startJSON, which built them, ends right after starting it.
Routine LoadJSONS::ProcessSavejson(std::array<std::string, 16> texts) {
    // One step per entry of kCatalogueBatches, indexed by the same b: a further batch needs a
    // further step here and in both read routines. The three add 0.25 to the bar.
    const float steps[] = {0.1f, 0.1f, 0.05f};
    mensaje = "Guardando JSONS en el movil...";
    // The sixteen files are written aside batch by batch, each on a worker while its frame goes
    // on, and switched in together at the end.
    FileSwitch files(Folders::storage());
    bool written = true;
    for (size_t b = 0; b < std::size(kCatalogueBatches); ++b) {
        // After a failed batch the remaining turns start no further writes, but they still run, so
        // the bar takes its steps as usual.
        auto batch = written ? CatalogueBatchWrite::start(files, texts, b) : CatalogueBatchWrite();
        porcentaje += steps[b];
        co_await nextFrame();
        while (!batch.ready())
            co_await nextFrame();
        if (const auto failed = batch.failed()) {
            written = false;
            Log::error("could not save " + *failed);
        }
    }
    // The short circuit matters: commit() is not called once a batch has failed, so an incomplete
    // set is never switched in.
    if (!written || !files.commit()) {
        reads_.drop();
        stopChain(kStorageFailed, false); // the earlier catalogue stays whole
        co_return;
    }
    // The texts are handed to reads_ only after the commit succeeded, so what loadJSON takes up
    // next matches what was stored.
    reads_.keepTexts(std::move(texts));
    startRoutine(loadJSON());
}

// Starts reading and parsing the batch's files on workers; a missing file fails the read at once.
bool LoadJSONS::readBatch(size_t from, size_t to) {
    bool complete = true;
    // The range is half open: `to` itself is left for the next batch. start(i) stands before `&&
    // complete` so that it is called for each index even after an earlier one has failed.
    for (size_t i = from; i < to; ++i)
        complete = reads_.start(i) && complete;
    return complete;
}

// Takes the texts and trees read, once every worker has finished.
bool LoadJSONS::parseAll() {
    const auto& datasets = catalogueDatasets();
    bool complete = true;
    // The order comes from catalogueParseOrder(), not from the indexes. Each dataset names the
    // text and tree members of this object that take() fills, and take() stands first in the
    // condition so that one failure does not skip the rest.
    for (size_t i : catalogueParseOrder())
        complete = reads_.take(i, this->*datasets[i].text, this->*datasets[i].tree) && complete;
    return complete;
}

// Second half of the full chain. It does not reset porcentaje: its steps add 0.2 + 0.15 + 0.05 and
// a closing 0.1 to what the download and the save have reached.
Routine LoadJSONS::loadJSON() {
    const float steps[] = {0.2f, 0.15f, 0.05f};
    mensaje = "Leyendo JSONS en el movil...";
    bool complete = true;
    for (size_t b = 0; b < std::size(kCatalogueBatches); ++b) {
        complete = readBatch(kCatalogueBatches[b].first, kCatalogueBatches[b].second) && complete;
        porcentaje += steps[b];
        co_await nextFrame();
    }
    // The wait also runs when a file was missing, so the workers of the other files have finished
    // before reads_ is taken from or dropped.
    while (!reads_.ready())
        co_await nextFrame();
    if (!complete || !parseAll()) {
        reads_.drop();
        // A logged-in seller is offered a new download here instead of going through stopChain,
        // which would start loadJSON2 and read the same stored files again.
        if (SaveLoad::boolUserLogin)
            offerCatalogueDownload();
        else
            stopChain(kDownloadFailed, false);
        co_return;
    }
    porcentaje += 0.1f;
    co_await nextFrame();
    mensaje = "Finalizando...";
    startContentDownload();
}

// Serves both segundavez and the fallback after a failed download. The bar starts again at 0 and
// reaches 1 with 0.3 + 0.3 + 0.2 and the final 0.2.
Routine LoadJSONS::loadJSON2() {
    const float steps[] = {0.3f, 0.3f, 0.2f};
    mensaje = "Leyendo JSONS del movil...";
    porcentaje = 0;
    bool complete = true;
    for (size_t b = 0; b < std::size(kCatalogueBatches); ++b) {
        complete = readBatch(kCatalogueBatches[b].first, kCatalogueBatches[b].second) && complete;
        porcentaje += steps[b];
        co_await nextFrame();
    }
    while (!reads_.ready())
        co_await nextFrame();
    if (!complete || !parseAll()) {
        reads_.drop();
        offerCatalogueDownload();
        // readWarning_ carries the reason when stopChain sent the seller here after a failed
        // update. Both ends of this routine pass it on, so a failed update is reported even when
        // the old catalogue opens normally.
        if (readWarning_) MensajeAdvertencia::show(readWarning_);
        co_return;
    }
    porcentaje += 0.2f;
    co_await nextFrame();
    while (!LeftoverSweep::done()) // the device is tidy before the menu opens
        co_await nextFrame();
    allJSONS = true;
    if (readWarning_) MensajeAdvertencia::showOn("Menu", readWarning_);
    // With this file present the menu opens directly; without it the content download has to run
    // first.
    if (Files::exists(SaveLoad::path("/archivosJSON.json"))) {
        LoadingBarScript::open("Menu");
    } else {
        startContentDownload();
    }
}

void LoadJSONS::startContentDownload() {
    if (DownloadElements::_instance)
        DownloadElements::_instance->StartDownloadFiles();
    else
        Log::error("no content download on screen " + engine().activeScreen());
}

// By this point the catalogue has been read, hence `true`: a logged-in seller still gets to the
// menu, with the warning shown there.
void LoadJSONS::contentDownloadFailed(const char* warning) {
    stopChain(warning, true);
}

// Common end of a chain that failed. Logged in with the catalogue read, the menu opens; logged in
// without it, the stored catalogue is read instead; not logged in, the screen is given back for
// another try.
void LoadJSONS::stopChain(const char* warning, bool catalogueRead) {
    if (SaveLoad::boolUserLogin) {
        if (catalogueRead) {
            // The warning is queued before the change begins, and the Menu screen's own
            // MensajeAdvertencia picks it up when it starts.
            MensajeAdvertencia::showOn("Menu", warning);
            allJSONS = true;
            LoadingBarScript::open("Menu");
        } else {
            readWarning_ = warning;
            startRoutine(loadJSON2());
        }
        return;
    }
    if (LoadingBarScript::_instance) LoadingBarScript::_instance->hide();
    if (Login::_instance)
        Login::_instance->giveButtonBack(warning);
    else
        MensajeAdvertencia::show(warning);
}

void LoadJSONS::offerCatalogueDownload() {
    Log::error("the catalogue stored on the device cannot be read");
    // The flag lets popupsClosed bring the offer back: closing popups removes the offer too, and
    // the seller would otherwise stay on this screen with no way to ask for the download.
    catalogueUnreadable_ = true;
    if (LoadingBarScript::_instance) LoadingBarScript::_instance->hide();
    showCatalogueOffer();
}

void LoadJSONS::popupsClosed() {
    if (catalogueUnreadable_ && engine().activeScreen() == "LoadJSON") showCatalogueOffer();
}

void LoadJSONS::showCatalogueOffer() {
    if (MensajeActualizar::_instance)
        MensajeActualizar::_instance->activarmensaje(kCatalogueDamaged, false);
    else
        MensajeAdvertencia::show(kCatalogueDamaged);
}
