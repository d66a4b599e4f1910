#pragma once
#include "catalogue/ContentChain.h"
#include "catalogue/ContentStage.h"
#include "catalogue/LoadJSONS.h"
#include "platform/controls/Label.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/http/HttpRequest.h"

#include <string>

// The content download of the start screen: the file manifest, then stage by stage every content
// file it lists (guides, pictures, turntable frame sets, document pictures, brand icons and
// technology pictures), copied from the package folder where it holds them and downloaded
// otherwise; at the end the login flag is saved and "Menu" opens.
class DownloadElements : public Component {
public:
    static inline Ref<DownloadElements> _instance;

    Ref<Label> res;              // shows the current product guide's name
    std::string iva = "country"; // any other value replaces the IVA rates string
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
    // A frame set counts as stored only when all thirty frames are.
    static bool frameSetStored(const std::string& folder);

    Routine guides();
    Routine fileStage(const ContentStage& stage);
    Routine frameSets();
    Routine prepareFolders();
    // Copies a file from the package folder (when `fromPackage`) or downloads it, showing the
    // status text while it is in flight, and writes it whole under its relative name.
    Routine fetch(std::string relative, bool fromPackage, std::string status);
    // The item's name and whether it is marked "1"; nothing (and the chain stops) when it lacks
    // either.
    bool readItem(JsonValue item, std::string& name, bool& update);
};
