// The catalogue half of the full re-download: the sixteen datasets from the default content
// server, saved, read back and parsed, then the content half.
#include "catalogue/UpdateElements.h"

#include "catalogue/CatalogueBatchWrite.h"
#include "catalogue/CatalogueDatasets.h"
#include "catalogue/ContentServers.h"
#include "catalogue/DownloadElementsUpdate.h"
#include "catalogue/LoadingBarScript.h"
#include "catalogue/MensajeActualizar.h"
#include "catalogue/MensajeAdvertencia.h"
#include "catalogue/SaveLoad.h"
#include "platform/core/FileSwitch.h"
#include "platform/core/Files.h"
#include "platform/core/Folders.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/http/HttpClient.h"

#include <memory>

namespace {
constexpr const char* kDownloadFailed = LoadJSONS::kDownloadFailed;

// This component's text and tree of each dataset, in the order of catalogueDatasets().
struct OwnFields {
    std::string UpdateElements::*text;
    JsonTree UpdateElements::*tree;
};
const std::array<OwnFields, kDatasetCount>& ownFields() {
    using U = UpdateElements;
    static const std::array<OwnFields, kDatasetCount> fields = {{
        {&U::jsonStringDatabook, &U::itemDataDatabook},
        {&U::jsonStringWidths, &U::itemDataWidths},
        {&U::jsonStringSeries, &U::itemDataSeries},
        {&U::jsonStringRings, &U::itemDataRings},
        {&U::jsonStringTireSelector, &U::itemDataTireSelector},
        {&U::jsonStringSegments, &U::itemDataSegments},
        {&U::jsonStringProducts, &U::itemDataProducts},
        {&U::jsonStringUTQGS, &U::itemDataUTQGS},
        {&U::jsonStringIcons, &U::itemDataIcons},
        {&U::jsonStringTechnologies, &U::itemDataTechnologies},
        {&U::jsonStringCharacteristics, &U::itemDataCharacteristics},
        {&U::jsonStringBenefits, &U::itemDataBenefits},
        {&U::jsonStringVehicleBrands, &U::itemDataVehicleBrands},
        {&U::jsonStringVehicleModels, &U::itemDataVehicleModels},
        {&U::jsonStringVehicleVersions, &U::itemDataVehicleVersions},
        {&U::jsonStringParams, &U::itemDataParams},
    }};
    return fields;
}

// Always the default server, never a country suffix.
std::string address(const CatalogueDataset& dataset) {
    return ContentServers::defaultServer() + dataset.group + dataset.name;
}

void showPrompt(const char* text, bool reescribir) {
    if (MensajeActualizar::_instance)
        MensajeActualizar::_instance->activarmensaje(text, reescribir);
    else
        Log::error("no update prompt on this screen");
}
} // namespace

void UpdateElements::update() {
    if (!running_) return;
    auto& loading = LoadingBarScript::_instance;
    if (!loading) return;
    if (loading->slider_progress_bar)
        loading->slider_progress_bar->setValue(porcentaje == 0.9f ? 1.0f : porcentaje);
    if (!allJSONS && loading->text_loading) loading->text_loading->text = mensaje;
}

void UpdateElements::mensajeActualizar() {
    showPrompt("Deseas continuar con la actualización.", false);
}

void UpdateElements::mensajeDescargarTodo() {
    showPrompt("Deseas volver a descargar toda la información.", true);
}

void UpdateElements::startLoadJSON() {
    if (LoadingBarScript::_instance) LoadingBarScript::_instance->show();
    // Set before the chain starts, so that update() drives the bar from the first step; finished()
    // or stopped() clears it.
    running_ = true;
    startRoutine(startJSON());
}

Routine UpdateElements::startJSON() {
    const auto& datasets = catalogueDatasets();
    std::array<std::shared_ptr<HttpRequest>, kDatasetCount> requests;
    // Every request is made before the first one is awaited, so none is held back here until an
    // earlier answer has come in.
    for (size_t i = 0; i < kDatasetCount; ++i)
        requests[i] = HttpClient::instance().getJson(address(datasets[i]));
    mensaje = "Abriendo JSONS...";
    porcentaje = 0;
    for (size_t i = 0; i < kDatasetCount; ++i) {
        co_await requests[i];
        porcentaje += catalogueDownloadStep(i);
    }
    // A failed request, or an answer that is not JSON, saves nothing: the chain goes on with the
    // catalogue files already stored, so a good catalogue is never replaced by a broken one.
    // The trees parsed with the answers are kept for the read.
    std::string failure;
    // An empty failure means nothing has gone wrong so far. The first error ends this loop and
    // keeps the next one from running, so json() is asked for only when every request succeeded.
    for (size_t i = 0; i < kDatasetCount && failure.empty(); ++i)
        if (requests[i]->failed()) failure = requests[i]->error();
    for (size_t i = 0; i < kDatasetCount && failure.empty(); ++i) {
        const JsonParse& parsed = requests[i]->json();
        if (!parsed.ok()) failure = std::string(datasets[i].name) + " is not JSON: " + parsed.error;
    }
    if (!failure.empty()) {
        Log::error(failure);
        Log::info(kDownloadFailed);
        // This way skips ProcessSavejson and its steps of 0.1 + 0.1 + 0.05, so porcentaje ends
        // 0.25 lower than after a full save.
        startRoutine(loadJSON());
        co_return;
    }
    std::array<std::string, kDatasetCount> texts;
    for (size_t i = 0; i < kDatasetCount; ++i) {
        reads_.keepTree(i, requests[i]->json());
        texts[i] = requests[i]->takeText();
    }
    startRoutine(ProcessSavejson(std::move(texts)));
}

// The texts are taken by value so that the routine owns them: startJSON, which starts it, ends
// while this one is still waiting on frames.
Routine UpdateElements::ProcessSavejson(std::array<std::string, 16> texts) {
    // Indexed by batch, so there must be an entry for each range in kCatalogueBatches; loadJSON
    // keeps its own array under the same rule.
    const float steps[] = {0.1f, 0.1f, 0.05f};
    mensaje = "Guardando JSONS en el movil...";
    // The sixteen files are written aside batch by batch, each on a worker while its frame goes
    // on, and switched in together at the end.
    FileSwitch files(Folders::storage());
    for (size_t b = 0; b < std::size(kCatalogueBatches); ++b) {
        auto batch = CatalogueBatchWrite::start(files, texts, b);
        porcentaje += steps[b];
        // At least one frame passes for each batch, even one already finished, so update() can
        // show the new porcentaje.
        co_await nextFrame();
        // The next batch starts only once this one is ready, so two batches are not written at the
        // same time and failed() is read on a finished batch.
        while (!batch.ready())
            co_await nextFrame();
        if (const auto failed = batch.failed()) {
            Log::error("could not save " + *failed);
            // The kept trees belong to answers that were not stored, so they are let go before the
            // routine ends.
            reads_.drop();
            stopped(LoadJSONS::kStorageFailed); // the earlier catalogue stays whole
            co_return;
        }
    }
    if (!files.commit()) {
        reads_.drop();
        stopped(LoadJSONS::kStorageFailed);
        co_return;
    }
    // The texts may be moved out only here, since the batches above were started with them.
    reads_.keepTexts(std::move(texts));
    startRoutine(loadJSON());
}

// The range is half open: from is read, to is not. On false the reads started before the missing
// one are still held, which is why loadJSON calls drop().
bool UpdateElements::readBatch(size_t from, size_t to) {
    for (size_t i = from; i < to; ++i)
        if (!reads_.start(i)) return false;
    return true;
}

bool UpdateElements::parseAll() {
    // The order comes from catalogueParseOrder(), not from the index. A false result can leave the
    // fields of datasets taken earlier already replaced.
    for (size_t i : catalogueParseOrder())
        if (!reads_.take(i, this->*ownFields()[i].text, this->*ownFields()[i].tree)) return false;
    return true;
}

// Runs after a successful save and also after a failed download, when it reads the files of the
// earlier catalogue. The reads are started over several frames, then gathered in one go by
// parseAll().
Routine UpdateElements::loadJSON() {
    const float steps[] = {0.2f, 0.15f, 0.05f};
    mensaje = "Leyendo JSONS en el movil...";
    for (size_t b = 0; b < std::size(kCatalogueBatches); ++b) {
        if (!readBatch(kCatalogueBatches[b].first, kCatalogueBatches[b].second)) {
            reads_.drop();
            stopped(kDownloadFailed);
            co_return;
        }
        porcentaje += steps[b];
        co_await nextFrame();
    }
    // Taking a result waits for its worker, so polling here once a frame keeps parseAll() from
    // holding up the screen.
    while (!reads_.ready())
        co_await nextFrame();
    if (!parseAll()) {
        reads_.drop();
        stopped(kDownloadFailed);
        co_return;
    }
    porcentaje += 0.1f;
    co_await nextFrame();
    mensaje = "Finalizando...";
    Log::info("porcentaje loadJSON: " + Numbers::formatGeneral(porcentaje));
    // running_ stays set across the hand-over, because the content half goes on behind the same
    // loading screen and calls finished() itself.
    if (DownloadElementsUpdate::_instance)
        DownloadElementsUpdate::_instance->StartDownloadFiles();
    else
        Log::error("no content re-download on this screen");
}

void UpdateElements::stopped(const char* warning) {
    running_ = false;
    if (LoadingBarScript::_instance) LoadingBarScript::_instance->hide();
    MensajeAdvertencia::show(warning);
}
