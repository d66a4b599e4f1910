/*
 * Lets web addresses through to the desktop and keeps a record of them. openUrl tests the scheme
 * before it does anything else, then appends to the log shared with ShareSheet and calls
 * BrowserLauncher.
 */
#include "platform/device/Browser.h"

#include "platform/core/JsonLines.h"
#include "platform/core/JsonWriter.h"
#include "platform/core/Log.h"
#include "platform/device/BrowserLauncher.h"
#include "platform/device/ShareSheet.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace Browser {
namespace {
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char wanted, char given) {
               return std::tolower(static_cast<unsigned char>(given)) == wanted;
           });
}

bool webAddress(std::string_view address) {
    return startsWithNoCase(address, "http://") || startsWithNoCase(address, "https://");
}
} // namespace

bool openUrl(std::string_view address) {
    if (!webAddress(address)) {
        Log::error("refused to open \"" + std::string(address) + "\": only http and https addresses open");
        return false;
    }
    JsonWriter out;
    out.beginObject().key("kind").string("browser").key("url").string(address).endObject();
    // A failed record is logged but does not stop the address from being opened.
    if (!JsonLines::append(ShareSheet::logPath(), out.text()))
        Log::error("browser call not recorded: " + std::string(address));
    BrowserLauncher::open(std::string(address));
    // True means the address was accepted, even if no opener was started.
    return true;
}
} // namespace Browser
