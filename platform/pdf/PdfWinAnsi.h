#pragma once
#include <string>
#include <string_view>

// UTF-8 text in the WinAnsi encoding of the standard PDF fonts. Characters outside it (and
// control characters, and invalid bytes) become "?".
namespace PdfWinAnsi {
std::string fromUtf8(std::string_view text);
} // namespace PdfWinAnsi
