#pragma once
#include "catalogue/LoadJSONS.h"
#include "platform/http/HttpRequest.h"

#include <string>

// What the two content downloads share about the file manifest and its copy on the device
// ("/archivosJSON.json"): the failure lines of the manifest request, the copy written whole and
// read back, the lists and items read from it, and the position text of the status lines.
namespace ContentManifest {
inline constexpr const char* kCopy = "/archivosJSON.json";
// Told on the menu when a download ended with files it could not fetch.
inline constexpr const char* kSomeMissing =
    "Algunos archivos no se pudieron descargar. Se descargarán en la próxima actualización.";

// The two log lines of a failed manifest request.
void reportFailure(const HttpRequest& manifest);
// Writes the copy whole; with a log line, the answer is refused when it is not a JSON object,
// and the earlier copy stays either way when it cannot be written.
enum class CopyOutcome { Saved, NotAManifest, NotWritten };
CopyOutcome saveCopy(const std::string& manifest);
// Reads the copy and parses it; not ok (with a log line) when it cannot be read or is no object.
JsonTree readCopy(std::string& text);
// The items of one list; `running` turns false (with a log line) when the list is missing.
JsonValue list(const JsonTree& manifest, const char* key, bool& running);
// An item's name; `running` turns false (with a log line) when the item lacks it.
bool name(JsonValue item, std::string& out, bool& running);
// "i+1/count", as the status texts show a position.
std::string position(size_t index, size_t count);
} // namespace ContentManifest
