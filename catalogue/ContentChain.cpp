#include "catalogue/ContentChain.h"

#include "catalogue/ContentCheck.h"
#include "catalogue/MensajeAdvertencia.h"
#include "catalogue/SaveLoad.h"
#include "platform/Files.h"
#include "platform/Log.h"

void ContentChain::restart(State& state) {
    state.running = true;
    state.missed = 0;
    state.storageFailed = false;
}

void ContentChain::storageFault(State& state, const std::string& what) {
    Log::error("could not " + what);
    state.running = false;
    state.storageFailed = true;
}

const char* ContentChain::stopSentence(const State& state) {
    return state.storageFailed ? LoadJSONS::kStorageFailed : LoadJSONS::kDownloadFailed;
}

JsonValue ContentChain::beginList(State& state, const JsonTree& manifest, const char* key, int& count,
                                  const char* countLog) {
    const JsonValue items = ContentManifest::list(manifest, key, state.running);
    count = static_cast<int>(items.count());
    Log::info(countLog + std::to_string(count));
    return items;
}

void ContentChain::keep(State& state, const HttpRequest& request, const std::string& relative,
                        const std::string& target) {
    if (request.failed()) { // nothing written; an earlier file of that name stays
        ++state.missed;
        return;
    }
    const auto bytes = request.bytes();
    if (!ContentCheck::fits(relative, bytes)) {
        Log::error("the answer for " + relative + " is not that file; it is not kept");
        ++state.missed;
        return;
    }
    if (!Files::writeBytes(target, bytes)) storageFault(state, "write " + relative);
}

void ContentChain::saveLogin(const State& state) {
    SaveLoad::SaveLogin();
    if (state.missed > 0) {
        Log::error(std::to_string(state.missed) + " content files could not be fetched");
        // Both chains end with a change of screen that opens "Menu" anew: the warning waits for it.
        MensajeAdvertencia::showOnNext("Menu", ContentManifest::kSomeMissing);
    }
}

Routine ContentChain::openFilesDevice() {
    Log::info("No hay conexion a internet, se abriran los archivos que vienen en el dispositivo");
    co_await nextFrame();
}
