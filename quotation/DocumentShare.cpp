/*
 * Shows and removes the preview, and finishes a document by writing, sharing and closing it.
 * writeShareAndClose looks at the worker once a frame instead of waiting for it, and takes the
 * share and close steps from its caller.
 */
#include "quotation/DocumentShare.h"

#include "platform/core/Finished.h"
#include "platform/core/Log.h"
#include "platform/device/ShareSheet.h"
#include "platform/engine/Engine.h"

#include <future>

namespace DocumentShare {
SceneObject* showPreview(const Template& preview) {
    SceneObject* holder = engine().findWithTag("PDF");
    if (holder == nullptr || !preview) {
        Log::error("no document preview holder on screen " + engine().activeScreen());
        return nullptr;
    }
    return &engine().clone(preview, *holder);
}

void closePreview() {
    SceneObject* holder = engine().findWithTag("PDF");
    if (holder == nullptr) return;
    for (const auto& child : holder->children())
        engine().destroy(child.get());
}

Routine shareAtEndOfFrame(std::string path, std::string subject, std::string text) {
    co_await endOfFrame();
    ShareSheet::share(path, subject, text);
}

Routine writeShareAndClose(std::shared_ptr<PdfWriter> writer, std::string path,
                           std::function<void(const std::string&)> startShare, std::function<void()> close) {
    // The lambda holds its own copies of the writer pointer and the path. The future has to be
    // kept until it is ready: destroying one from std::async earlier blocks until the write ends.
    auto writing = std::async(std::launch::async, [writer, path] { return writer->write(path); });
    do
        co_await nextFrame();
    while (!finished(writing));
    const bool written = writing.get();
    if (!written) Log::error("document not written, nothing shared: " + path);
    if (written) startShare(path);
    co_await nextFrame();
    close();
}
} // namespace DocumentShare
