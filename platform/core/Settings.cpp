/*
 * Looks a setting up in the process environment, treating an empty value as unset.
 */
#include "platform/core/Settings.h"

#include <cstdlib>

namespace Settings {
std::string get(const char* name, const std::string& fallback) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return fallback;
    return value;
}
} // namespace Settings
