/*
 * Appends events to a log, one JSON object per line, and reads such a log back. logEvent writes to
 * logPath(), while readAll takes any path, so the two share just the line format. The JSON kind of
 * a parameter decides on reading which alternative of AnalyticsValue it becomes.
 */
#include "platform/device/Analytics.h"

#include "platform/core/JsonLines.h"
#include "platform/core/JsonWriter.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"

namespace Analytics {
std::string logPath() {
    // Looked up anew on each call, so a changed setting applies from the next event on. Without
    // HOME the default lies under /tmp.
    return Settings::get("RODAVIA_ANALYTICS",
                         Settings::get("HOME", "/tmp") + "/.local/state/rodavia/analytics.jsonl");
}

void logEvent(std::string_view name, const AnalyticsParams& params) {
    JsonWriter out;
    out.beginObject().key("event").string(name).key("params").beginObject();
    for (const auto& [key, value] : params) {
        out.key(key);
        if (const auto* text = std::get_if<std::string>(&value))
            out.string(*text);
        else
            out.number(std::get<double>(value));
    }
    out.endObject().endObject();
    // A failed append ends in a log line; the caller is not told.
    if (!JsonLines::append(logPath(), out.text()))
        Log::error("analytics event not recorded: " + std::string(name));
}

std::vector<AnalyticsEvent> readAll(const std::string& path) {
    std::vector<AnalyticsEvent> events;
    for (const auto& record : JsonLines::read(path)) {
        const JsonValue root = record->root();
        AnalyticsEvent event{std::string(root["event"].text()), {}};
        for (const JsonValue param : root["params"]) {
            if (param.isNumber())
                event.params.emplace_back(std::string(param.key()), param.number().value_or(0));
            else
                event.params.emplace_back(std::string(param.key()), std::string(param.text()));
        }
        events.push_back(std::move(event));
    }
    return events;
}
} // namespace Analytics
