// The country list routines of the data store: fetched from the default content server before
// a login, saved, read back, and handed to the country drop-down.
#include "catalogue/ContentServers.h"
#include "catalogue/DropDown_paises.h"
#include "catalogue/LoadJSONS.h"
#include "catalogue/MensajeAdvertencia.h"
#include "catalogue/SaveLoad.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/http/HttpClient.h"

namespace {
constexpr const char* kCountriesFile = "/appcountries.json";
}

void LoadJSONS::mostrarpaises() {
    if (countryListRunning_) return; // one request at a time
    countryListRunning_ = true;
    countryListFailed_ = false;
    startRoutine(countryList());
}

Routine LoadJSONS::countryList() {
    auto answer =
        HttpClient::instance().getJson(ContentServers::defaultServer() + "/web/downloads/Countries.json");
    co_await answer;
    if (answer->failed()) {
        countryListStopped(answer->error(), kDownloadFailed);
        co_return;
    }
    // Only a JSON list replaces the stored list: an error page sent as a success is a failure.
    const JsonParse& parsed = answer->json();
    if (!parsed.ok() || !parsed.root().isArray()) {
        countryListStopped("the country list answer is not a list" +
                               (parsed.ok() ? std::string() : ": " + parsed.error),
                           kDownloadFailed);
        co_return;
    }
    startRoutine(ProcessSavejson(answer->takeText()));
}

void LoadJSONS::countryListStopped(const std::string& error, const char* sentence) {
    countryListRunning_ = false;
    countryListFailed_ = true;
    Log::error(error);
    Log::info(sentence);
    MensajeAdvertencia::show(sentence);
}

Routine LoadJSONS::ProcessSavejson(std::string countries) {
    if (!Files::writeText(SaveLoad::path(kCountriesFile), countries)) {
        countryListStopped("could not save /appcountries.json", kStorageFailed);
        co_return;
    }
    co_await nextFrame();
    startRoutine(loadJSONCountries());
}

Routine LoadJSONS::loadJSONCountries() {
    jsonStringCountries = Files::readText(SaveLoad::path(kCountriesFile)).value_or("");
    co_await nextFrame();
    itemDataCountries = JsonDocument::parse(jsonStringCountries);
    countryListRunning_ = false;
    if (!itemDataCountries.ok()) {
        countryListFailed_ = true;
        Log::error("country list is not JSON: " + itemDataCountries.error);
    }
    if (DropDown_paises::_instance) DropDown_paises::_instance->Populatelist();
}
