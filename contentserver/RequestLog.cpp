/*
 * Builds the JSON line of a request in a local string, then appends it to the file under a mutex,
 * so lines from parallel requests do not mix. Text from the request goes through quoted, which
 * keeps a line break in it from splitting the record.
 */
#include "contentserver/RequestLog.h"

#include <cstdio>

namespace {
std::string quoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            // Without the cast, a signed char would put UTF-8 bytes from 0x80 up below 0x20 and
            // escape them.
            if (static_cast<unsigned char>(c) < 0x20) {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned char>(c));
                out += escape;
            } else {
                out += c;
            }
        }
    }
    return out + "\"";
}

bool isSecret(std::string_view name) {
    return name == "password" || name == "_csrf";
}
} // namespace

RequestLog::RequestLog(const std::string& path) : path_(path) {
    // Appending keeps the lines of earlier runs; a failed open shows in ok().
    if (!path_.empty()) out_.open(path_, std::ios::app);
}

void RequestLog::write(const std::string& method, const std::string& path, const std::string& query,
                       const FormFields& form, bool cookie, std::string_view fault) {
    if (path_.empty()) return;
    std::string line = "{\"method\":" + quoted(method) + ",\"path\":" + quoted(path) +
                       ",\"query\":" + quoted(query) + ",\"form\":[";
    for (size_t i = 0; i < form.size(); ++i) {
        if (i > 0) line += ',';
        line += "[" + quoted(form[i].first) + "," + quoted(isSecret(form[i].first) ? "***" : form[i].second) +
                "]";
    }
    line += "],\"cookie\":";
    line += cookie ? "true" : "false";
    line += ",\"fault\":" + quoted(fault) + "}\n";
    // Taken only once the line is complete, so formatting holds up no other thread.
    const std::lock_guard lock(mutex_);
    out_ << line;
    out_.flush();
}
