#include "quotation/DocumentShare.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ShareSheet.h"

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

Routine writeShareAndClose(PdfWriter& writer, std::string path,
                           std::function<void(const std::string&)> startShare, std::function<void()> close) {
    const bool written = writer.write(path);
    if (!written) Log::error("document not written, nothing shared: " + path);
    co_await nextFrame();
    if (written) startShare(path);
    co_await nextFrame();
    close();
}
} // namespace DocumentShare
