#pragma once
#include "platform/pictures/ImageDecoder.h"

#include <string>
#include <string_view>

// Picture bytes for fixtures: a tiny readable JPEG or PNG followed by `tag` (readers stop at the
// picture's end), so that stored files of two origins tell apart.
inline std::string pictureFixture(std::string_view tag, bool png) {
    Texture texture;
    texture.width = 2;
    texture.height = 2;
    texture.rgba.assign(16, 200);
    const auto bytes = png ? ImageDecoder::encodePng(texture) : ImageDecoder::encodeJpeg(texture);
    return std::string(bytes.begin(), bytes.end()) + std::string(tag);
}
inline std::string jpegFixture(std::string_view tag) {
    return pictureFixture(tag, false);
}
inline std::string pngFixture(std::string_view tag) {
    return pictureFixture(tag, true);
}
