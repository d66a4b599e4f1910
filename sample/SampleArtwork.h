#pragma once
// The pictures of the sample content, drawn in code: tyres, turntable frames, brand icons,
// technology pictures, logos, toggles and the bands the documents are laid on.
#include "sample/Canvas.h"

#include <string>
#include <string_view>

// A tyre brand as the pictures show it: folder word, name, colour and the text colour on it.
struct Brand {
    std::string word;
    std::string name;
    Rgba colour;
    Rgba text;
};

// Brand "1", "2" or "3"; any other id gives a neutral grey brand without a word.
const Brand& brandById(std::string_view id);
const Brand& brandByWord(std::string_view word);

namespace SampleArtwork {

inline constexpr Rgba white{255, 255, 255, 255};
inline constexpr Rgba black{0, 0, 0, 255};
inline constexpr Rgba darkGrey{64, 64, 64, 255};
inline constexpr Rgba lightGrey{191, 191, 191, 255};
inline constexpr Rgba transparent{255, 255, 255, 0};

// A product picture: the tyre over a brand band with the design name.
Canvas productPicture(int width, int height, const Brand& brand, std::string_view design);
// One turntable frame: the tyre turned by 12 degrees per frame (frames 1 to 30).
Canvas turntableFrame(int size, const Brand& brand, int frame);
// The picture a packaged 3D tyre model is drawn as: the tyre alone on a transparent ground.
Canvas modelPicture(int size, const Brand& brand);
// A brand icon: a brand-coloured disc with the label's initials and the label below.
Canvas iconPicture(int width, int height, const Brand& brand, std::string_view label, Rgba ground);
// A technology picture: a dark panel with a tread motif and the label.
Canvas technologyPicture(int width, int height, std::string_view label, Rgba ground);
// A band of one colour with a centred label (logos, header artwork).
Canvas labelledBand(int width, int height, Rgba colour, std::string_view label, Rgba textColour);
// A switch drawn on or off.
Canvas togglePicture(bool on);

// The readable label of a file stem: "icono_lluvia" gives "LLUVIA", "tec_silice" gives "SILICE".
std::string labelOf(std::string_view stem);

} // namespace SampleArtwork
