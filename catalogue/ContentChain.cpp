/*
 * Carries the steps that both content chains share between a finished request and a file in its
 * place. An answer is first checked against its name; a picture then goes to a temporary file and
 * a worker, anything else straight to its target. The pending pictures wait in the chain's State
 * until a later call of settleChecks() moves or removes them. Faults only change that State:
 * `running` turned false ends the loops that test it, while `missed` lets the chain go on and
 * warns at the end.
 */
#include "catalogue/ContentChain.h"

#include "catalogue/ContentCheck.h"
#include "catalogue/MensajeAdvertencia.h"
#include "catalogue/SaveLoad.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/pictures/PictureCache.h"

#include <algorithm>

namespace {
// Writes a picture aside and hands it to the worker; false when it cannot be written.
bool checkAside(ContentChain::State& state, std::span<const std::uint8_t> bytes, const std::string& relative,
                const std::string& target) {
    // The target keeps its earlier content until the decode succeeds, since the new bytes go to a
    // path of their own.
    const auto temporary =
        Files::writeAside(target, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    if (!temporary) return false;
    if (!state.checker) state.checker = std::make_shared<PictureWorker>();
    // The temporary path doubles as the key by which settleChecks() finds this check again.
    state.checker->push({PictureWorker::Kind::decode, *temporary, {*temporary}, relative}, false);
    state.checks.push_back({*temporary, target, relative});
    return true;
}
} // namespace

void ContentChain::restart(State& state) {
    // The pending checks are left alone: a picture still decoding from the stopped try is settled,
    // and counted if refused, in the new one.
    state.running = true;
    state.missed = 0;
    state.storageFailed = false;
}

// Only marks the state; the running stage ends at its next test of `running`, and runStages() then
// reports the stop.
void ContentChain::storageFault(State& state, const std::string& what) {
    Log::error("could not " + what);
    state.running = false;
    state.storageFailed = true;
}

const char* ContentChain::stopSentence(const State& state) {
    return state.storageFailed ? LoadJSONS::kStorageFailed : LoadJSONS::kDownloadFailed;
}

void ContentChain::settleChecks(State& state) {
    if (state.checks.empty() || !state.checker) return;
    for (PictureWorker::Finished& done : state.checker->take(PictureCache::settled())) {
        const auto check = std::find_if(state.checks.begin(), state.checks.end(),
                                        [&](const State::Check& c) { return c.temporary == done.key; });
        // A result with no pending check has no target to go to, so it is passed over.
        if (check == state.checks.end()) continue;
        if (!done.picture) {
            Log::error("the picture " + check->relative + " does not decode; it is not kept");
            if (!Files::deleteFile(check->temporary)) Log::error("could not remove " + check->temporary);
            ++state.missed;
        } else if (Files::moveInto(check->temporary, check->target)) {
            PictureCache::filesChanged();
        } else {
            storageFault(state, "write " + check->relative);
        }
        // Erased last, because the branches above still read the paths through this iterator.
        state.checks.erase(check);
    }
}

Routine ContentChain::finishChecks(State& state) {
    settleChecks(state);
    // A failed write ends the wait as well, with the remaining checks still in the list.
    while (state.running && !state.checks.empty()) {
        co_await nextFrame();
        settleChecks(state);
    }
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
    // Decodes that ended during this download are collected first, so pictures reach their place
    // while the chain is still fetching.
    settleChecks(state);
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
    const bool written = ContentCheck::isPicture(relative) ? checkAside(state, bytes, relative, target)
                                                           : Files::writeBytes(target, bytes);
    // For a picture, true means only that it was written aside; whether it is kept is decided in
    // settleChecks().
    if (!written) storageFault(state, "write " + relative);
}

// Missed files do not hold back the saved login; they only add the warning.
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
