/*
 * Measures text and arranges it in lines. The text is first split into styled words, blanks and
 * line breaks; each piece is then measured from the font's advances and kerning and appended to
 * the current line, or to a new one when it would pass the width. Faces, advances and kernings are
 * held in one process-wide object that fills on demand. It has no lock, so calls must not overlap
 * between threads.
 */
#include "platform/text/TextLayout.h"

#include "platform/core/Folders.h"
#include "platform/core/Log.h"
#include "platform/core/Utf8.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <map>
#include <optional>

namespace {
// One FreeType library and the two faces, opened on first use for the whole process.
class Fonts {
public:
    static Fonts& get() {
        static Fonts fonts;
        return fonts;
    }
    FT_Face face(bool bold) {
        // An empty optional means not tried yet, a null face means tried and failed. A missing
        // font is therefore logged once and later calls go straight to the fallback figures.
        auto& slot = faces_[bold ? 1 : 0];
        if (!slot.has_value()) {
            FT_Face f = nullptr;
            if (library_ == nullptr ||
                FT_New_Face(library_, TextLayout::fontFile(bold).c_str(), 0, &f) != 0) {
                Log::error("font not found: " + TextLayout::fontFile(bold));
                f = nullptr;
            }
            slot = f;
        }
        return *slot;
    }
    float advance(bool bold, int size, char32_t c) {
        const auto key = std::make_tuple(bold, size, c);
        if (auto it = advances_.find(key); it != advances_.end()) return it->second;
        // Stands in when the face or the character cannot be loaded, so text still takes up room:
        // 12 at size 20. It is cached like a real advance.
        float a = 0.6f * static_cast<float>(size);
        // The linear advance is the unhinted width in 16.16 fixed point, hence the division by
        // 65536. Fractions of a pixel are kept, so a long run gathers no rounding error.
        if (FT_Face f = select(bold, size); f && FT_Load_Char(f, c, FT_LOAD_NO_HINTING) == 0)
            a = static_cast<float>(f->glyph->linearHoriAdvance) / 65536.0f;
        advances_[key] = a;
        return a;
    }
    // The kerning between two characters at a font size (negative: closer), from the font's pair table.
    float kerning(bool bold, int size, char32_t left, char32_t right) {
        const auto key = std::make_tuple(bold, size, left, right);
        if (auto it = kernings_.find(key); it != kernings_.end()) return it->second;
        float k = 0;
        // Unscaled kerning comes in font units and is scaled here, so the face needs no size
        // selected. For a font of 2048 units per em, -128 units at size 16 give -1.
        if (FT_Face f = face(bold); f && FT_HAS_KERNING(f)) {
            FT_Vector v{};
            if (FT_Get_Kerning(f, FT_Get_Char_Index(f, left), FT_Get_Char_Index(f, right),
                               FT_KERNING_UNSCALED, &v) == 0)
                k = static_cast<float>(v.x) * static_cast<float>(size) / static_cast<float>(f->units_per_EM);
        }
        kernings_[key] = k;
        return k;
    }
    // Line height and ascender at a font size.
    std::pair<float, float> metrics(bool bold, int size) {
        if (FT_Face f = select(bold, size)) {
            const float scale = static_cast<float>(size) / static_cast<float>(f->units_per_EM);
            // Line height is rounded up to a whole number so that lines step evenly; the ascender
            // keeps its fraction.
            return {std::ceil(static_cast<float>(f->height) * scale),
                    static_cast<float>(f->ascender) * scale};
        }
        return {std::ceil(1.2f * static_cast<float>(size)), 0.9f * static_cast<float>(size)};
    }

private:
    Fonts() {
        if (FT_Init_FreeType(&library_) != 0) library_ = nullptr;
    }
    ~Fonts() {
        // Faces go before the library that owns them; a slot never tried or failed holds nothing
        // to release.
        for (auto& slot : faces_)
            if (slot && *slot) FT_Done_Face(*slot);
        if (library_) FT_Done_FreeType(library_);
    }
    FT_Face select(bool bold, int size) {
        FT_Face f = face(bold);
        // One face serves all sizes, so the size is set again before each use; whatever the
        // previous caller chose is still in force. Sizes below 1 are treated as 1.
        if (f) FT_Set_Pixel_Sizes(f, 0, static_cast<FT_UInt>(size > 0 ? size : 1));
        return f;
    }
    FT_Library library_ = nullptr;
    std::optional<FT_Face> faces_[2];
    std::map<std::tuple<bool, int, char32_t>, float> advances_;
    std::map<std::tuple<bool, int, char32_t, char32_t>, float> kernings_;
};

struct Piece {
    std::string text;
    bool bold = false;
    bool hasColor = false;
    Color color;
    bool newline = false;
};

Piece plainPiece(std::string value) {
    Piece p;
    p.text = std::move(value);
    return p;
}

// Takes six digits, or eight with alpha; without alpha the colour is opaque, so ff8000 gives 255,
// 128, 0, 255. Only the length is checked: a character that is no hex digit counts as 0. `out` is
// untouched on failure.
bool parseHex(std::string_view hex, Color& out) {
    if (hex.size() != 6 && hex.size() != 8) return false;
    unsigned v[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < hex.size() / 2; ++i) {
        unsigned byte = 0;
        for (size_t k = 0; k < 2; ++k) {
            const char c = hex[i * 2 + k];
            byte = byte * 16 + static_cast<unsigned>(c >= '0' && c <= '9'   ? c - '0'
                                                     : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                                     : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                                            : 0);
        }
        v[i] = byte;
    }
    out = {static_cast<std::uint8_t>(v[0]), static_cast<std::uint8_t>(v[1]), static_cast<std::uint8_t>(v[2]),
           static_cast<std::uint8_t>(v[3])};
    return true;
}

// Splits marked-up text into styled pieces: words, blanks and line breaks.
std::vector<Piece> split(std::string_view text, bool bold, bool richText) {
    std::vector<Piece> pieces;
    // Open colours form a stack, so closing an inner one brings back the one around it.
    std::vector<Color> colors;
    int boldDepth = 0;
    std::string word;
    // Reads the style in force at the moment of the call. Each recognised tag must therefore flush
    // the pending word before changing the depth or the stack, or text before the tag would take
    // the style after it.
    auto style = [&](Piece p) {
        p.bold = bold || boldDepth > 0;
        p.hasColor = !colors.empty();
        if (p.hasColor) p.color = colors.back();
        return p;
    };
    auto flush = [&] {
        if (!word.empty()) pieces.push_back(style(plainPiece(word)));
        word.clear();
    };
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (richText && c == '<') {
            const size_t close = text.find('>', i);
            // A '<' that is never closed, or a tag that is not recognised, falls through and is
            // kept as ordinary text.
            if (close != std::string_view::npos) {
                const std::string_view tag = text.substr(i + 1, close - i - 1);
                bool known = true;
                if (tag == "b") {
                    flush();
                    ++boldDepth;
                } else if (tag == "/b") {
                    flush();
                    // A closing tag with no opening one disappears from the text but changes
                    // nothing.
                    if (boldDepth > 0) --boldDepth;
                } else if (tag == "/color") {
                    flush();
                    if (!colors.empty()) colors.pop_back();
                } else if (tag.starts_with("color=")) {
                    std::string_view value = tag.substr(6);
                    // Quotes are stripped before the '#', which stands inside them: '#ff8000' in
                    // quotes ends as ff8000.
                    while (!value.empty() && (value.front() == '\'' || value.front() == '"'))
                        value.remove_prefix(1);
                    while (!value.empty() && (value.back() == '\'' || value.back() == '"'))
                        value.remove_suffix(1);
                    if (!value.empty() && value.front() == '#') value.remove_prefix(1);
                    Color parsed;
                    if (parseHex(value, parsed)) {
                        flush();
                        colors.push_back(parsed);
                    } else {
                        known = false;
                    }
                } else {
                    known = false;
                }
                if (known) {
                    i = close + 1;
                    continue;
                }
            }
        }
        if (c == '\n') {
            flush();
            Piece p;
            p.newline = true;
            pieces.push_back(p);
        } else if (c == ' ') {
            flush();
            pieces.push_back(style(plainPiece(" ")));
        } else {
            // Works byte by byte, which keeps UTF-8 characters whole: the bytes of a multi-byte
            // character never equal '<', a blank or a line break.
            word += c;
        }
        ++i;
    }
    flush();
    return pieces;
}
} // namespace

std::string TextLayout::fontFile(bool bold) {
    return Folders::package() + (bold ? "/fonts/DejaVuSans-Bold.ttf" : "/fonts/DejaVuSans.ttf");
}

std::vector<float> TextLayout::penPositions(std::string_view text, int fontSize, bool bold) {
    const std::vector<char32_t> chars = utf8::decode(text);
    std::vector<float> pens;
    pens.reserve(chars.size() + 1);
    float pen = 0;
    for (size_t i = 0; i < chars.size(); ++i) {
        // Kerning moves the pen before its position is stored, so each entry is where its
        // character is really drawn.
        if (i > 0) pen += Fonts::get().kerning(bold, fontSize, chars[i - 1], chars[i]);
        pens.push_back(pen);
        pen += Fonts::get().advance(bold, fontSize, chars[i]);
    }
    // The closing entry is the total advance. It is there even for empty text, as a single 0, so
    // measure can take the last element unchecked.
    pens.push_back(pen);
    return pens;
}

float TextLayout::measure(std::string_view text, int fontSize, bool bold) {
    return penPositions(text, fontSize, bold).back();
}

TextLayout TextLayout::layout(std::string_view text, int fontSize, bool bold, float width, bool richText) {
    TextLayout result;
    // Taken from the base weight alone, so bold markup inside the text does not alter the line
    // spacing.
    std::tie(result.lineHeight, result.ascender) = Fonts::get().metrics(bold, fontSize);
    // There is a line from the start, so the last one can be used at once and empty text is one
    // line high.
    result.lines.emplace_back();
    auto place = [&](const Piece& piece, float w) {
        // Looked up on each call, since adding a line may move the others in memory.
        TextLine& line = result.lines.back();
        TextRun run{piece.text, line.width, w, piece.bold, piece.hasColor, piece.color};
        line.runs.push_back(run);
        line.width += w;
    };
    for (const Piece& piece : split(text, bold, richText)) {
        if (piece.newline) {
            result.lines.emplace_back();
            continue;
        }
        const float w = measure(piece.text, fontSize, piece.bold);
        TextLine& line = result.lines.back();
        const bool blank = piece.text == " ";
        // With width 100 and 80 already used, a word of 30 goes to a new line. The check for runs
        // lets a word wider than the box stay on an empty line and overflow, instead of leaving
        // that line blank.
        if (width > 0 && line.width + w > width && !line.runs.empty()) {
            if (blank) continue; // a blank never starts a wrapped line
            result.lines.emplace_back();
        }
        place(piece, w);
    }
    result.height = result.lineHeight * static_cast<float>(result.lines.size());
    if (text.empty()) result.height = result.lineHeight;
    return result;
}
