#pragma once
#include "platform/controls/Label.h"
#include "platform/engine/ArchiveLoad.h"
#include "platform/engine/AssetArchive.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

#include <memory>
#include <string>
#include <vector>

// Opens the content asset archive of the data folder ("/AssetBundles/contentrodavia.assetpak",
// through the archive cache, version 1), creates its content object "ContentRodavia" in the
// current screen and keeps it in Globals::go; goTireSelector then takes it along to the tyre
// selector.
class LoadAsset : public Component {
public:
    static inline Ref<LoadAsset> _instance;

    Ref<Label> resultado;                               // progress and end text
    std::vector<std::shared_ptr<AssetArchive>> bundles; // the archives loaded when it started
    std::vector<std::string> name_bundles;              // their names, each once

    void start() override;
    Routine LoadStorage(std::shared_ptr<ArchiveLoad> request);
    // Keeps the content object (when there is one) and changes to "TireSelector" once loaded.
    void goTireSelector();

    // "Cargando ambiente... " and the progress as a whole percentage (halves to even).
    static std::string progressText(float progress);

private:
    Routine open();
};
