/*
 * Guards the manifest on its way to the device and back, and reads its lists and items for the
 * chains. Reading faults are reported through the caller's `running` flag, so a chain's loops stop
 * by testing that flag and not the value returned.
 */
#include "catalogue/ContentManifest.h"

#include "catalogue/SaveLoad.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"

namespace ContentManifest {
void reportFailure(const HttpRequest& manifest) {
    Log::error(manifest.error());
    Log::info("No hay conexión o hubo un error para descargar el contenido!");
}

CopyOutcome saveCopy(const std::string& manifest) {
    // An answer that is not a manifest (an error page sent as a success) never replaces the copy.
    const JsonParse parsed = JsonDocument::parse(manifest);
    // Valid JSON is not enough: an array parses, yet has no named lists to walk.
    if (!parsed.ok() || !parsed.root().isObject()) {
        Log::error("the manifest answer is not a manifest: " + parsed.error);
        Log::info("No hay conexión o hubo un error para descargar el contenido!");
        return CopyOutcome::NotAManifest;
    }
    if (Files::writeText(SaveLoad::path(kCopy), manifest)) return CopyOutcome::Saved;
    Log::error("could not save the manifest copy");
    return CopyOutcome::NotWritten;
}

JsonTree readCopy(std::string& text) {
    // A copy that cannot be read becomes empty text and fails in the parse below, like a damaged
    // one.
    text = Files::readText(SaveLoad::path(kCopy)).value_or("");
    JsonTree tree = JsonDocument::parse(text);
    if (!tree.ok() || !tree.root().isObject()) {
        Log::error("the manifest copy cannot be read: " + tree.error);
        // An empty tree replaces one that parsed but is no object, so callers need to test ok()
        // alone.
        return {};
    }
    return tree;
}

JsonValue list(const JsonTree& manifest, const char* key, bool& running) {
    const JsonValue items = manifest.root()[key];
    if (!items.isArray()) {
        Log::error(std::string("the manifest lacks the list ") + key);
        running = false;
    }
    return items;
}

bool name(JsonValue item, std::string& out, bool& running) {
    // On failure `out` keeps its earlier value.
    if (!item["name"].exists()) {
        Log::error("a manifest item lacks its name");
        running = false;
        return false;
    }
    out = std::string(item["name"].text());
    return true;
}

std::string position(size_t index, size_t count) {
    // Index 0 of 12 gives "1/12".
    return std::to_string(index + 1) + "/" + std::to_string(count);
}
} // namespace ContentManifest
