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

    Ref<Label> res;               // shows the current product guide's name
    std::string iva = "country";  // any other value replaces the IVA rates string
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

    struct Stage;

private:
    Routine guides(std::string base);
    Routine frameSets(std::string base);
    Routine fileStage(const Stage& stage, std::string base);
    Routine prepareFolders();
    // Fetches one file into the storage folder under its relative name: a copy of the package
    // file when the probe found it, a download otherwise. False when the write failed.
    Routine fetch(std::string relative, std::string address, std::string* status, bool* written);
    bool stopped_ = false;
};
