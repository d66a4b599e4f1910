/*
 * Checks that downloaded bytes are accepted only if they look like the kind of file their name
 * promises, so that an HTML error page is not kept as a picture.
 */
#include "catalogue/ContentCheck.h"
#include "support/Pictures.h"

#include <gtest/gtest.h>

#include <string>

namespace {
// The span owns nothing, so the string must outlive it.
std::span<const std::uint8_t> bytesOf(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}
} // namespace

TEST(ContentCheck, KeepsOnlyBytesThatAreWhatTheNameSays) {
    const std::string jpeg = jpegFixture("");
    const std::string png = pngFixture("");
    const std::string html = "<html><body>Service temporarily unavailable</body></html>";
    struct Case {
        const char* name;
        std::string bytes;
        bool fits;
    };
    // The 12 PNG bytes are the 8-byte signature and the first chunk's length, with no header data;
    // "%PD" stops one byte short of the PDF mark.
    const Case cases[] = {
        {"rodada.jpg", jpeg, true},
        {"rodada_sport/7.JPG", jpeg, true},
        {"veltrano190x216/lluvia.png", png, true},
        {"a.png", jpeg, true}, // readers tell the format by its bytes
        {"rodada.jpg", html, false},
        {"rodada.jpg", "", false},
        {"rodada.jpg", jpeg.substr(0, 20), false}, // cut inside the header
        {"rodada.jpg", "\xff\xd8\xff", false},
        {"lluvia.png", png.substr(0, 12), false},
        {"guia.pdf", "%PDF-1.4 ...", true},
        {"guia.pdf", html, false},
        {"guia.pdf", "%PD", false},
        {"Countries.json", html, true}, // names the check knows nothing of are taken as they come
    };
    for (const auto& c : cases)
        EXPECT_EQ(ContentCheck::fits(c.name, bytesOf(c.bytes)), c.fits) << c.name << " " << c.bytes.size();
}
