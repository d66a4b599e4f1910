#include "catalogue/LoadJSONS.h"

#include "catalogue/Globals.h"
#include "catalogue/LoadingBarScript.h"
#include "catalogue/MensajeAdvertencia.h"
#include "catalogue/SaveLoad.h"
#include "catalogue/TextRecords.h"
#include "platform/core/FileSwitch.h"
#include "platform/core/Files.h"
#include "platform/core/Folders.h"
#include "platform/core/LeftoverSweep.h"
#include "platform/core/Log.h"
#include "platform/device/Analytics.h"

#include <algorithm>

void LoadJSONS::start() {
    _instance = std::static_pointer_cast<LoadJSONS>(shared_from_this());
    finishInterruptedWrites();
    SaveLoad::EnsureIva();
    SaveLoad::Load();
    SaveLoad::LoadLogin();
    SaveLoad::LoadDatos();
    takeSellerData();
    // Without readable seller data the seller logs in again; the login flag, the catalogue and
    // the cart stay on the device (no logout).
    const bool sellerKnown = !SaveLoad::datosDamaged;
    if (SaveLoad::boolUserLogin && !sellerKnown) {
        MensajeAdvertencia::show(kSellerDataDamaged);
        Globals::update = false;
    }
    if (SaveLoad::boolUserLogin && sellerKnown && !Globals::update)
        segundavez();
    else
        mostrarpaises();
    if (SaveLoad::boolUserLogin && sellerKnown && Globals::update) {
        Globals::update = false;
        startLoadJSON();
    }
    sendOpeningEvent();
}

// A switch of the catalogue files that a kill interrupted is finished before anything is read;
// the temporary files that stopped writes left behind are removed on a worker, so the first
// frame does not walk the storage tree.
void LoadJSONS::finishInterruptedWrites() {
    const std::string storage = Folders::storage();
    if (!Files::isFolder(storage)) return;
    if (!FileSwitch::finishPending(storage)) Log::error("could not finish the interrupted switch");
    LeftoverSweep::start(storage);
}

// The seller data string holds country, name, quoting flag and e-mail, joined by ";". A damaged
// string with fewer fields sets the fields it has and keeps the defaults for the others.
void LoadJSONS::takeSellerData() {
    const std::string text = SaveLoad::datos.value_or("");
    if (text.empty()) return;
    const auto fields = splitRecord(text, ';');
    std::string* targets[] = {&pais, &nombre_vendedor, &quoting, &email_vendedor};
    for (size_t i = 0; i < std::min(fields.size(), std::size(targets)); ++i)
        *targets[i] = fields[i];
}

void LoadJSONS::sendOpeningEvent() {
    Analytics::logEvent("loginUser",
                        {{"country", pais}, {"name", nombre_vendedor}, {"email", email_vendedor}});
}

void LoadJSONS::update() {
    auto& loading = LoadingBarScript::_instance;
    if (!loading) return;
    if (loading->slider_progress_bar)
        loading->slider_progress_bar->setValue(porcentaje == 0.9f ? 1.0f : porcentaje);
    // Once a screen change has begun the text is the change's own ("Cargando Menu..."); the bar
    // still follows the progress.
    if (!allJSONS && !loading->changingScreen() && loading->text_loading)
        loading->text_loading->text = mensaje;
}

void LoadJSONS::closeSession() {
    SaveLoad::Delete();
    SaveLoad::DeleteDatos();
    if (Files::exists(SaveLoad::path("/userLogin.gd"))) {
        if (!Files::deleteFile(SaveLoad::path("/userLogin.gd"))) Log::error("could not delete /userLogin.gd");
        if (!Files::deleteStorageFolder(Folders::storage()))
            Log::error("could not delete the storage folder");
    }
    SaveLoad::boolUserLogin = false;
}

void LoadJSONS::mostrarlistacompras() {
    SaveLoad::Load();
}

void LoadJSONS::guardarlistacompras(const std::string& item) {
    if (std::find(SaveLoad::listaCompras.begin(), SaveLoad::listaCompras.end(), item) ==
        SaveLoad::listaCompras.end())
        SaveLoad::Save(item);
}

void LoadJSONS::borraritemcompras(const std::string& item) {
    if (std::find(SaveLoad::listaCompras.begin(), SaveLoad::listaCompras.end(), item) !=
        SaveLoad::listaCompras.end())
        SaveLoad::DeleteItem(item);
}

void LoadJSONS::borrarlistacompras() {
    SaveLoad::Delete();
}
