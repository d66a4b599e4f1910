#pragma once
// A short product guide in PDF: a title band in the brand colour and one entry per product.
#include "sample/Canvas.h"

#include <cstdint>
#include <string>
#include <vector>

struct GuideEntry {
    std::string design;
    std::string phrase;
    std::string segment;
};

struct GuideContent {
    std::string title;
    std::string subtitle;
    Rgba colour;
    Rgba textColour;
    std::vector<GuideEntry> entries;
};

// The guide as PDF bytes; empty when the PDF writer reports an error.
std::vector<uint8_t> guideDocument(const GuideContent& guide);
