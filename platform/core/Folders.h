#pragma once
#include <string>

// The three folders of the app, from the settings with defaults that make the demo work:
//   storage (persistent, RODAVIA_STORAGE): ~/.local/state/rodavia/storage
//   package (read-only, shipped with the app, RODAVIA_PACKAGE): ../package beside the program
//   data (RODAVIA_DATA): ~/.local/share/rodavia
// Paths carry no trailing separator; device files are the folder followed by a name beginning "/".
namespace Folders {
std::string storage();
std::string package();
std::string data();
} // namespace Folders
