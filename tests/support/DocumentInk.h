#pragma once
#include "platform/pdf/PdfRecorder.h"

#include <string>
#include <string_view>
#include <vector>

// What a recorded document draws over what, as a reader of the printed page would see it: every
// text inks from its lowest descender up to its capitals, as wide as the font's metrics make it.
//   "A over B (page N)"  two texts of one page whose ink crosses;
//   "P over B (page N)"  a picture whose address holds `pictureFragment`, drawn over text B.
std::vector<std::string> textOverText(const PdfRecording& recording);
std::vector<std::string> picturesOverText(const PdfRecording& recording, std::string_view pictureFragment);
