#include "platform/ShareSheet.h"

#include "platform/BrowserLauncher.h"
#include "platform/JsonLines.h"
#include "platform/JsonWriter.h"
#include "platform/Log.h"
#include "platform/Settings.h"

namespace ShareSheet {
std::string logPath() {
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
