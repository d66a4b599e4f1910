#pragma once
#include "catalogue/ContentManifest.h"
#include "catalogue/ContentStage.h"
#include "platform/core/Json.h"
#include "platform/engine/Routine.h"
#include "platform/http/HttpClient.h"
#include "platform/http/HttpRequest.h"
#include "platform/pictures/PictureWorker.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

// The course both content chains (DownloadElements, DownloadElementsUpdate) take: the manifest
// request and its copy, then the chain's own list of stages in order, then its end; a damaged
// manifest or a failed write stops the chain, and a file that could not be fetched is counted so
// that the seller is told. A picture is written aside and decoded whole on a worker while the
// chain fetches the next file; it goes into place once it decodes, and one that does not counts
// as not fetched. Each chain calls these with itself; a chain befriends this class.
class ContentChain {
public:
    // Where a chain stands across its frames.
    struct State {
        bool running = true;
        std::string base;           // the downloads base of the chain's content server
        int missed = 0;             // files that could not be fetched; they count as missing next time
        bool storageFailed = false; // stopped because a file or folder of the device could not be written
        // Pictures written aside and being decoded: each goes into place when it decodes.
        struct Check {
            std::string temporary, target, relative;
        };
        std::vector<Check> checks;
        std::shared_ptr<PictureWorker> checker;
    };

    // A new try after a chain that stopped.
    static void restart(State& state);
    // A file or folder of the storage folder could not be written (`what` says which): the
    // chain stops there.
    static void storageFault(State& state, const std::string& what);
    // The sentence that tells the seller why a chain stopped: the storage one after a write that
    // failed, the download one otherwise.
    static const char* stopSentence(const State& state);

    // Requests the manifest from `server`; a failed request logs its lines and ends the chain
    // through openFilesDevice(), otherwise ProcessSavejson() starts with the answer.
    template <class Chain> static Routine startJSON(Chain& chain, std::string server);
    // Writes the manifest copy, waits one frame and starts downloadFiles(); a copy that cannot
    // be written stops the chain.
    template <class Chain> static Routine processSavejson(Chain& chain, std::string manifest);
    // Runs the stages in order (those for "mexico" only when `mexico`), as long as the chain
    // runs; then finishDownloadFiles(), or stopped() when the chain stopped on the way.
    template <class Chain>
    static Routine runStages(Chain& chain, std::span<const ContentStage> stages, bool mexico);

    // The items of a manifest list, their count set and logged after `countLog`.
    static JsonValue beginList(State& state, const JsonTree& manifest, const char* key, int& count,
                               const char* countLog);
    // Keeps a finished download or copy under its relative name: a failed request or an answer
    // that is not the file writes nothing and counts as missed; a write that fails stops the chain.
    static void keep(State& state, const HttpRequest& request, const std::string& relative,
                     const std::string& target);
    // Takes the pictures whose decode has finished: a sound one goes into place, a refused one is
    // removed and counted as missed. The window's frames never wait for a decode; a scripted
    // run's do, as the picture cache's hand-over does, so that a run does not depend on timing.
    static void settleChecks(State& state);
    // Waits frame by frame until every picture written aside is settled; no frame when none is
    // left, as the checks run while the chain fetches the files after them.
    static Routine finishChecks(State& state);
    // The end of a chain that reached it: the login flag, and the warning on the menu when files
    // were missed.
    static void saveLogin(const State& state);
    // The end of a chain after a failed manifest request: its log line and one frame.
    static Routine openFilesDevice();
};

template <class Chain> Routine ContentChain::startJSON(Chain& chain, std::string server) {
    auto manifest = HttpClient::instance().get(server + "/web/product/appfiles");
    co_await manifest;
    if (manifest->failed()) {
        ContentManifest::reportFailure(*manifest);
        chain.startRoutine(chain.openFilesDevice());
        chain.stopped();
        co_return;
    }
    chain.startRoutine(chain.ProcessSavejson(manifest->text()));
}

template <class Chain> Routine ContentChain::processSavejson(Chain& chain, std::string manifest) {
    const auto saved = ContentManifest::saveCopy(manifest);
    if (saved != ContentManifest::CopyOutcome::Saved) {
        if (saved == ContentManifest::CopyOutcome::NotWritten) chain.chain_.storageFailed = true;
        chain.stopped();
        co_return;
    }
    co_await nextFrame();
    chain.startRoutine(chain.downloadFiles(std::move(manifest)));
}

template <class Chain>
Routine ContentChain::runStages(Chain& chain, std::span<const ContentStage> stages, bool mexico) {
    for (const ContentStage& stage : stages) {
        if (!chain.chain_.running) break;
        if (stage.mexicoOnly && !mexico) continue;
        switch (stage.kind) {
        case ContentStage::Kind::Guides:
            co_await chain.guides();
            break;
        case ContentStage::Kind::Files:
            co_await chain.fileStage(stage);
            break;
        case ContentStage::Kind::FrameSets:
            co_await chain.frameSets();
            break;
        case ContentStage::Kind::Folders:
            co_await chain.prepareFolders();
            break;
        }
    }
    if (chain.chain_.running) co_await finishChecks(chain.chain_);
    if (chain.chain_.running)
        chain.startRoutine(chain.finishDownloadFiles());
    else
        chain.stopped();
}
