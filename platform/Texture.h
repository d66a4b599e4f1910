#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Decoded picture: RGBA pixels, top row first.
struct Texture {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// A sprite is a shared, read-only texture.
using Sprite = std::shared_ptr<const Texture>;
