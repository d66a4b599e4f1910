/*
 * Reads the server's setting at each call and strips its trailing slashes, so that callers can
 * append paths beginning with "/". Only the exact key "mexico" selects the Mexico server; an empty
 * key gets the default.
 */
#include "catalogue/ContentServers.h"

#include "platform/core/Settings.h"

namespace ContentServers {
namespace {
constexpr const char* kLocal = "https://127.0.0.1:8443";
std::string trimmed(std::string base) {
    while (!base.empty() && base.back() == '/')
        base.pop_back();
    return base;
}
} // namespace

std::string defaultServer() {
    return trimmed(Settings::get("RODAVIA_SERVER", kLocal));
}
std::string mexicoServer() {
    return trimmed(Settings::get("RODAVIA_SERVER_MEXICO", kLocal));
}
std::string forCountry(const std::string& countryKey) {
    return countryKey == "mexico" ? mexicoServer() : defaultServer();
}
} // namespace ContentServers
