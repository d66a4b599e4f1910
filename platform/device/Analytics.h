#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

// The usage-analytics stand-in: every event is appended as one JSON line
//   {"event":NAME,"params":{KEY:VALUE,...}}
// to the file named by the setting RODAVIA_ANALYTICS (default
// ~/.local/state/rodavia/analytics.jsonl). Values keep their kind: a text is written as a
// JSON string, a number as a JSON number.
using AnalyticsValue = std::variant<std::string, double>;
using AnalyticsParams = std::vector<std::pair<std::string, AnalyticsValue>>;

struct AnalyticsEvent {
    std::string name;
    AnalyticsParams params; // in the order they were logged
};

namespace Analytics {
std::string logPath();
void logEvent(std::string_view name, const AnalyticsParams& params);
// The events recorded in a file, oldest first; damaged lines are skipped.
std::vector<AnalyticsEvent> readAll(const std::string& path);
} // namespace Analytics
