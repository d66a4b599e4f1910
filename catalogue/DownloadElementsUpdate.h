#pragma once
#include "catalogue/ContentChain.h"
#include "catalogue/ContentStage.h"
#include "catalogue/LoadJSONS.h"
#include "platform/controls/Label.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/http/HttpRequest.h"

#include <memory>
#include <string>

// The content half of the full re-download: the file manifest from the default content server,
// then the product guides, product pictures, turntable frame sets and document pictures that
// the package folder lacks, each shown with its own progress on UpdateElements; at the end the
// login flag is saved and "LoadJSON" opens again. Brand icons and technology pictures are not
// fetched, and files the package folder holds are left out of the storage folder.
class DownloadElementsUpdate : public Component {
public:
    static inline Ref<DownloadElementsUpdate> _instance;

    Ref<Label> res;          // the current product guide and its download percentage
    bool reescribir = false; // product guides already stored are fetched again
    std::string pathStart;   // the shared-storage folder, created and never written into
    std::string jsonString;
    JsonTree itemData;
    int cantidadPDF = 0;
    int cantidadImages = 0;
    int cantidadFolders = 0;

    void start() override { _instance = this; }
    void StartDownloadFiles();

    Routine startDownloadFiles();
    Routine StartJSON();
    Routine ProcessSavejson(std::string manifest) {
        return ContentChain::processSavejson(*this, std::move(manifest));
    }
    Routine downloadFiles(std::string manifest);
    Routine finishDownloadFiles();
    Routine openFilesDevice() { return ContentChain::openFilesDevice(); }

private:
    friend class ContentChain;
    ContentChain::State chain_;

    // The chain stopped before its end: the seller is told and can try again.
    void stopped();

    Routine guides();
    Routine fileStage(const ContentStage& stage);
    Routine frameSets();
    Routine prepareFolders();
    // Downloads one file after a frame, showing its own progress and `status` every frame while
    // in flight (for a guide also its percentage in `res`), and writes it whole under its
    // relative name; a failed download writes nothing.
    Routine fetch(std::string relative, std::string status, bool guide);
    // The item's name; nothing (and the chain stops) when it has none.
    bool readName(JsonValue item, std::string& name);
};
