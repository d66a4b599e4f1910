/*
 * Turns recorded text calls into rectangles of ink and compares those rectangles, one page at a
 * time. Both searches take their calls from the recording by kind and word each hit through the
 * same helper. An empty result means that no compared pair crossed.
 */
#include "support/DocumentInk.h"

#include "platform/pdf/PdfFontMetrics.h"

namespace {
struct Box {
    float left, bottom, right, top;
};

// Boxes that touch along an edge, or share less than a hundredth of a unit, do not cross.
bool cross(const Box& a, const Box& b) {
    // With b.right at 10, a box starting at 9.995 is not below 9.99, so that pair does not cross.
    constexpr float kHair = 0.01f;
    return a.left < b.right - kHair && b.left < a.right - kHair && a.bottom < b.top - kHair &&
           b.bottom < a.top - kHair;
}

Box ink(const PdfCall& text) {
    // The y of a text is its baseline and y grows upwards. A descent of 0.2 and an ascent of 0.7
    // at size 10 make y 100 span 98 to 107.
    return {text.x, text.y - PdfFontMetrics::descent(text.font) * text.size, text.x + text.width,
            text.y + PdfFontMetrics::ascent(text.font) * text.size};
}

std::string finding(const std::string& over, const PdfCall& under) {
    return over + " over " + under.text + " (page " + std::to_string(under.page) + ")";
}
} // namespace

std::vector<std::string> textOverText(const PdfRecording& recording) {
    const auto texts = recording.of(PdfCall::Kind::Text);
    std::vector<std::string> found;
    // Starting j after i reports a pair once, with the later text named as the one on top.
    for (size_t i = 0; i < texts.size(); ++i)
        for (size_t j = i + 1; j < texts.size(); ++j)
            if (texts[i].page == texts[j].page && cross(ink(texts[i]), ink(texts[j])))
                found.push_back(finding(texts[j].text, texts[i]));
    return found;
}

std::vector<std::string> picturesOverText(const PdfRecording& recording, std::string_view pictureFragment) {
    std::vector<std::string> found;
    for (const PdfCall& picture : recording.of(PdfCall::Kind::Picture)) {
        if (picture.text.find(pictureFragment) == std::string::npos) continue;
        const Box area{picture.x, picture.y, picture.x + picture.width, picture.y + picture.height};
        // Without a slash in the address, rfind gives npos and adding 1 wraps to 0, so the whole
        // address becomes the name.
        for (const PdfCall& text : recording.of(PdfCall::Kind::Text))
            if (text.page == picture.page && cross(area, ink(text)))
                found.push_back(finding(picture.text.substr(picture.text.rfind('/') + 1), text));
    }
    return found;
}
