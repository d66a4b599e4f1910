#pragma once
#include <string>
#include <string_view>

// The share-sheet stand-in: each share is recorded as one JSON line
//   {"kind":"share","file":FILE,"subject":SUBJECT,"text":TEXT}
// in the file named by the setting RODAVIA_SHARE_LOG (default
// ~/.local/state/rodavia/shares.jsonl), then the file is opened with the desktop's opener
// when one is available (see BrowserLauncher).
namespace ShareSheet {
std::string logPath();
void share(const std::string& file, std::string_view subject, std::string_view text);
} // namespace ShareSheet
