/*
 * Turns single characters into 8-bit coverage bitmaps and keeps them by style, size and character.
 * On a miss the face is opened if need be, set to the size and made to render into its glyph slot.
 * The result is copied out, because the next load on that face overwrites the slot.
 */
#include "platform/renderer/RendererGlyphs.h"

#include "platform/core/Log.h"
#include "platform/text/TextLayout.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>

RendererGlyphs::RendererGlyphs() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) == 0) library_ = library;
}

RendererGlyphs::~RendererGlyphs() {
    // Faces belong to the library, so they are released before it.
    for (void* f : faces_)
        if (f) FT_Done_Face(static_cast<FT_Face>(f));
    if (library_) FT_Done_FreeType(static_cast<FT_Library>(library_));
}

void* RendererGlyphs::face(bool bold) {
    const int slot = bold ? 1 : 0;
    // The attempt is recorded before its outcome is known, so a font that fails to open is logged
    // once and not reopened for every glyph.
    if (!triedFace_[slot] && library_ != nullptr) {
        triedFace_[slot] = true;
        FT_Face f = nullptr;
        if (FT_New_Face(static_cast<FT_Library>(library_), TextLayout::fontFile(bold).c_str(), 0, &f) == 0)
            faces_[slot] = f;
        else
            Log::error("font not found: " + TextLayout::fontFile(bold));
    }
    return faces_[slot];
}

const RendererGlyphs::Glyph& RendererGlyphs::glyph(bool bold, int pixelSize, char32_t c) {
    pixelSize = std::clamp(pixelSize, 1, 4096);
    // Bit 0 holds the weight, bits 1 to 13 the size and bits 24 up the character. The clamp to
    // 4096 keeps the size inside its bits, so two requests never share a key.
    const std::uint64_t key = (static_cast<std::uint64_t>(c) << 24) |
                              (static_cast<std::uint64_t>(pixelSize) << 1) | (bold ? 1u : 0u);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    // Inserted before loading, so a failure leaves an empty glyph that later calls return without
    // trying again.
    Glyph& made = glyphs_[key];
    auto* f = static_cast<FT_Face>(face(bold));
    if (f == nullptr || FT_Set_Pixel_Sizes(f, 0, static_cast<FT_UInt>(pixelSize)) != 0 ||
        FT_Load_Char(f, c, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0)
        return made;
    const FT_Bitmap& bitmap = f->glyph->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return made;
    made.width = static_cast<int>(bitmap.width);
    made.height = static_cast<int>(bitmap.rows);
    made.left = f->glyph->bitmap_left;
    made.top = f->glyph->bitmap_top;
    made.coverage.resize(static_cast<size_t>(made.width) * static_cast<size_t>(made.height));
    // Copied row by row because the bitmap's pitch can differ from its width, while the stored
    // coverage is packed.
    for (int row = 0; row < made.height; ++row)
        std::copy_n(bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch, made.width,
                    made.coverage.begin() + static_cast<ptrdiff_t>(row) * made.width);
    return made;
}
