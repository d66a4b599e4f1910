// The country list routines of the data store: fetched from the default content server before
// a login, saved, read back, and handed to the country drop-down.
#include "catalogue/ContentServers.h"
#include "catalogue/DropDown_paises.h"
#include "catalogue/LoadJSONS.h"
#include "catalogue/MensajeAdvertencia.h"
#include "catalogue/SaveLoad.h"
#include "platform/Files.h"
#include "platform/HttpClient.h"
#include "platform/Log.h"

namespace {
constexpr const char* kCountriesFile = "/appcountries.json";
}

void LoadJSONS::mostrarpaises() {
    startRoutine(countryList());
}

Routine LoadJSONS::countryList() {
    auto answer =
        HttpClient::instance().get(ContentServers::defaultServer() + "/web/downloads/Countries.json");
    co_await answer;
    if (answer->failed()) {
        const char* sentence = "No hay conexión o hubo un error para descargar el contenido!";
        Log::error(answer->error());
        Log::info(sentence);
        MensajeAdvertencia::show(sentence);
        co_return;
    }
    startRoutine(ProcessSavejson(answer->text()));
}

Routine LoadJSONS::ProcessSavejson(std::string countries) {
    if (!Files::writeText(SaveLoad::path(kCountriesFile), countries))
        Log::error("could not save /appcountries.json");
    co_await nextFrame();
    startRoutine(loadJSONCountries());
}

Routine LoadJSONS::loadJSONCountries() {
    jsonStringCountries = Files::readText(SaveLoad::path(kCountriesFile)).value_or("");
    co_await nextFrame();
    itemDataCountries = JsonDocument::parse(jsonStringCountries);
    if (!itemDataCountries.ok()) Log::error("country list is not JSON: " + itemDataCountries.error);
    if (DropDown_paises::_instance) DropDown_paises::_instance->Populatelist();
}
