#pragma once
#include <string>

// Hands a file or a web address to the desktop's opener (xdg-open) without waiting for it.
// Acts only when the setting RODAVIA_NO_OPEN is not "1", a display is set (DISPLAY or
// WAYLAND_DISPLAY) and xdg-open is on the PATH; the target travels as one argument, never
// through a shell. Returns whether the opener was started.
namespace BrowserLauncher {
bool open(const std::string& target);
} // namespace BrowserLauncher
