/*
 * Records a share as a JSON line, then offers the file to the desktop's opener. Neither step
 * reports back to the caller: a failed append is logged, and the launcher's result is dropped.
 */
#include "platform/device/ShareSheet.h"

#include "platform/core/JsonLines.h"
#include "platform/core/JsonWriter.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/device/BrowserLauncher.h"

namespace ShareSheet {
std::string logPath() {
    // Browser appends its own records to this path as well.
    return Settings::get("RODAVIA_SHARE_LOG",
                         Settings::get("HOME", "/tmp") + "/.local/state/rodavia/shares.jsonl");
}

void share(const std::string& file, std::string_view subject, std::string_view text) {
    JsonWriter out;
    out.beginObject().key("kind").string("share").key("file").string(file);
    out.key("subject").string(subject).key("text").string(text).endObject();
    if (!JsonLines::append(logPath(), out.text())) Log::error("share not recorded: " + file);
    BrowserLauncher::open(file);
}
} // namespace ShareSheet
