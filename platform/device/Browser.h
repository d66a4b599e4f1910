#pragma once
#include <string_view>

// The system-browser stand-in: opens only http and https addresses. Each opened address is
// recorded as one JSON line {"kind":"browser","url":ADDRESS} in the share log
// (ShareSheet::logPath()) and handed to the desktop's opener when one is available. Any
// other address is refused with a log line, recorded nowhere, and gives false.
namespace Browser {
bool openUrl(std::string_view address);
} // namespace Browser
