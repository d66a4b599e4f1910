#pragma once
#include <string>

// Settings come from the environment; the system has no configuration file.
//   RODAVIA_SERVER, RODAVIA_SERVER_MEXICO  base addresses of the two content servers
//   RODAVIA_CA_FILE                        one extra trusted CA file
//   RODAVIA_STORAGE, RODAVIA_PACKAGE, RODAVIA_DATA  storage, package and data folders
//   RODAVIA_ANALYTICS, RODAVIA_SHARE_LOG   where the analytics and share stand-ins record
//   RODAVIA_LOG                            a file that receives a copy of the log
namespace Settings {
// The value of the setting, or `fallback` when it is unset or empty.
std::string get(const char* name, const std::string& fallback = "");
} // namespace Settings
