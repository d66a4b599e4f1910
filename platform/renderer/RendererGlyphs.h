#pragma once
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

// Glyph bitmaps rasterised with FreeType from the package fonts, kept once made. One glyph is
// asked for by font style, pixel size and character.
class RendererGlyphs {
public:
    struct Glyph {
        int width = 0, height = 0;
        int left = 0, top = 0; // bitmap corner relative to the pen on the baseline (top: upwards)
        std::vector<std::uint8_t> coverage;
    };

    RendererGlyphs();
    ~RendererGlyphs();
    RendererGlyphs(const RendererGlyphs&) = delete;
    RendererGlyphs& operator=(const RendererGlyphs&) = delete;

    // The glyph, or an empty one when the font is missing or has no such character.
    const Glyph& glyph(bool bold, int pixelSize, char32_t c);
    size_t cached() const { return glyphs_.size(); }

private:
    void* face(bool bold);
    void* library_ = nullptr;
    void* faces_[2] = {nullptr, nullptr};
    bool triedFace_[2] = {false, false};
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
};
