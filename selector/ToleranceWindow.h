#pragma once
#include <optional>
#include <string>
#include <string_view>

// The tolerance window of one original size: the diameter bounds in millimetres (two decimals at
// most), the width bounds in millimetres and the ring text, travelling as the text
// dmax_dmin_wmax_wmin_rim. All arithmetic is single precision, one rounding per operation.
struct ToleranceParameters {
    float positive = 0;  // upper diameter tolerance, percent of the diameter
    float negative = 0;  // lower diameter tolerance, percent of the diameter
    float positivew = 0; // upper width tolerance, millimetres
    float negativew = 0; // lower width tolerance, millimetres
};

struct ToleranceWindow {
    float dmax = 0, dmin = 0, wmax = 0, wmin = 0;
    std::string rim;

    // The bounds as the comparison uses them: the diameters in hundredths of a millimetre, the
    // widths as they are. Computed once per window, then compared with every record.
    struct Bounds {
        long long dmax = 0, dmin = 0;
        float wmax = 0, wmin = 0;
        // Whether a record of this width and diameter (hundredths) lies inside, bounds included.
        bool admits(long long width, long long diameter) const;
    };
    // Nothing when a diameter bound is not finite: such a window admits nothing.
    std::optional<Bounds> bounds() const;

    // The window of a size of this diameter, width text and ring text; nothing when the width is
    // not a whole number or the diameter is not a finite number.
    static std::optional<ToleranceWindow> compute(float diameter, std::string_view ancho,
                                                  std::string_view rin,
                                                  const ToleranceParameters& parameters);
    // Reads a window text back; nothing when it does not hold five parts with four numbers.
    static std::optional<ToleranceWindow> parse(std::string_view text);
    std::string text() const;

    // Whether a record of this width and diameter lies inside the window, bounds included. The
    // diameters are compared in hundredths of a millimetre as the window texts carry them.
    bool admits(long long width, float diameter) const;
};

// Hundredths of a millimetre of a value written in the general decimal form (650.86 -> 65086,
// 612.9 -> 61290, 640 -> 64000); nothing for a value that is not finite.
std::optional<long long> hundredths(float value);
