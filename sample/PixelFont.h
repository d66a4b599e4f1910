#pragma once
// A 5 x 7 pixel font for the labels drawn into the sample pictures: capital letters, digits and a
// few signs. Text is folded to what the font holds (Spanish accents dropped, Ñ kept).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace PixelFont {

constexpr int glyphWidth = 5;
constexpr int glyphHeight = 7;
constexpr int advance = 6; // glyph width and one column of space

// Seven rows of five bits (bit 4 is the leftmost column); a blank for characters it lacks.
std::array<uint8_t, glyphHeight> glyph(char32_t letter);

// The letters of a UTF-8 text as the font draws them: upper case, accents folded.
std::u32string letters(std::string_view utf8);

} // namespace PixelFont
