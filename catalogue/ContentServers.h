#pragma once
#include <string>

// The two content servers: the Mexico server for the country key "mexico", the default one
// otherwise. Their base addresses come from the settings RODAVIA_SERVER and RODAVIA_SERVER_MEXICO.
namespace ContentServers {
std::string defaultServer();
std::string mexicoServer();
std::string forCountry(const std::string& countryKey);
} // namespace ContentServers
