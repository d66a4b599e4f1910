#pragma once
#include "catalogue/LoadJSONS.h"
#include "platform/Component.h"
#include "platform/HttpRequest.h"
#include "platform/Label.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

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
    Routine ProcessSavejson(std::string manifest);
    Routine downloadFiles(std::string manifest);
    Routine finishDownloadFiles();
    Routine openFilesDevice();

    // One file stage: its list in the manifest, where its files go, and its share of the bar.
    struct Stage {
        const char* list;
        const char* folder; // "" for the top level
        const char* extension;
        float start; // the bar at the stage's start; negative: goes on from where it is
        float share;
        const char* status;
        bool mexicoOnly;
        const char* countLog; // the log line's head for the item count, "" for none
    };

private:
    // Where the chain stands; a failed write or a damaged manifest stops it.
    bool running_ = true;
    std::string base_;
    // Files that could not be fetched (a failed request, or an answer that is not the file);
    // the next download fetches them, since they count as missing.
    int missed_ = 0;

    // The chain stopped before its end: the seller is told and can try again.
    void stopped();
    // A frame set counts as stored only when all thirty frames are.
    static bool frameSetStored(const std::string& folder);

    Routine guides();
    Routine frameSets();
    Routine fileStage(const Stage& stage);
    Routine prepareFolders();
    // Copies a file from the package folder (when `fromPackage`) or downloads it, showing the
    // status text while it is in flight, and writes it whole under its relative name.
    Routine fetch(std::string relative, bool fromPackage, std::string status);
    // The manifest list's items, or nothing (and the chain stops) when the list is missing.
    JsonValue list(const char* key);
    bool readItem(JsonValue item, std::string& name, bool& update);
};
