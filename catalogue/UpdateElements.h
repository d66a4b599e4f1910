#pragma once
#include "catalogue/CatalogueReads.h"
#include "catalogue/LoadJSONS.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

#include <array>
#include <string>

// The catalogue update of the menu's update panel: the two prompts that lead to the update at
// the next start, and the catalogue half of the full re-download, which runs in the current
// screen behind its loading screen and hands over to DownloadElementsUpdate.
class UpdateElements : public Component {
public:
    static inline Ref<UpdateElements> _instance;

    float porcentaje = 0;
    std::string mensaje;
    bool allJSONS = false; // while false the per-frame step also shows `mensaje`

    // The datasets as read back from the storage folder, and their parses (this component's own).
    std::string jsonStringDatabook, jsonStringWidths, jsonStringSeries, jsonStringRings,
        jsonStringTireSelector, jsonStringSegments, jsonStringProducts, jsonStringUTQGS, jsonStringIcons,
        jsonStringTechnologies, jsonStringCharacteristics, jsonStringBenefits, jsonStringVehicleBrands,
        jsonStringVehicleModels, jsonStringVehicleVersions, jsonStringParams;
    JsonTree itemDataDatabook, itemDataWidths, itemDataSeries, itemDataRings, itemDataTireSelector,
        itemDataSegments, itemDataProducts, itemDataUTQGS, itemDataIcons, itemDataTechnologies,
        itemDataCharacteristics, itemDataBenefits, itemDataVehicleBrands, itemDataVehicleModels,
        itemDataVehicleVersions, itemDataParams;

    void start() override { _instance = this; }
    // Shows the loading screen's bar and text while the full re-download runs.
    void update() override;

    // Bound handlers: the update prompt, which accepts the same way for both.
    void mensajeActualizar();
    void mensajeDescargarTodo();

    // The full re-download: shows the loading screen and starts the chain.
    void startLoadJSON();
    Routine startJSON();
    Routine ProcessSavejson(std::array<std::string, 16> texts);
    Routine loadJSON();

    // Called by the content half when it hands over to the screen change: the loading screen
    // then shows the screen load's own progress.
    void finished() { running_ = false; }
    // The re-download stopped on an error: the loading screen goes away and the seller is told;
    // every file stored before stays, and the update tries again.
    void stopped(const char* warning);

private:
    bool running_ = false; // the re-download drives the loading screen
    // The reads of the catalogue files, and the answers as checked.
    CatalogueReads reads_;

    // Starts reading and parsing a batch of catalogue files on workers (a file holding the very
    // text checked at download keeps that tree); false when one is missing.
    bool readBatch(size_t from, size_t to);
    // Takes the files' texts into their text fields and their trees into their trees, waiting
    // for the workers; false (with a log line) at the first that could not be read or is not JSON.
    bool parseAll();
};
