#pragma once
// PNG (with alpha) and JPEG (opaque, on the colours as drawn) encodings of a canvas, in memory.
#include "sample/Canvas.h"

#include <cstdint>
#include <vector>

std::vector<uint8_t> encodePng(const Canvas& canvas);
std::vector<uint8_t> encodeJpeg(const Canvas& canvas, int quality = 85);
