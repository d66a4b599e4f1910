#pragma once
#include "platform/core/Color.h"
#include "platform/core/Geometry.h"
#include "platform/pictures/Texture.h"
#include "platform/renderer/DrawnKinds.h"
#include "platform/renderer/RendererCanvas.h"
#include "platform/renderer/RendererGlyphs.h"
#include "platform/text/TextFit.h"
#include "platform/text/TextLayout.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class Component;
class Engine;
class SceneObject;
class Dropdown;
struct DropdownList;
class Image;
class InputField;
class Label;
class Slider;
class Toggle;

// Draws the active objects of an engine into a software canvas of the 640 x 1136 layout units
// scaled to a pixel size: the screen's tree, then the objects kept across screens, in tree order
// (later children on top), each control from its state; the option list of an open drop-down
// comes last, over everything. Drawing only reads the objects.
class Renderer {
public:
    struct TextStyle {
        int fontSize = 24;
        bool bold = false;
        Color color = Color::black();
        int align = 0;  // 0 left, 1 centre, 2 right
        int valign = 1; // 0 top, 1 middle, 2 bottom
        bool wrap = true;
        bool richText = true;
    };

    explicit Renderer(int pixelWidth = static_cast<int>(kCanvasWidth),
                      int pixelHeight = static_cast<int>(kCanvasHeight));
    void resize(int pixelWidth, int pixelHeight);
    int pixelWidth() const { return canvas_.width(); }
    int pixelHeight() const { return canvas_.height(); }

    void draw(Engine& engine);
    // Tells the picture cache that the pictures of the last drawn frame are still shown, for a
    // frame that is not drawn because nothing on screen changed.
    void keepShownPictures() const;
    // The last drawn frame: RGBA, top row first.
    const Texture& frame() const { return canvas_.pixels(); }
    // Writes the last drawn frame as a PNG file; false (and a log line) when it cannot.
    [[nodiscard]] bool writePng(const std::string& file) const;

    // A rectangle in canvas units (y up) as pixels (rows from the top).
    PixelQuad toPixels(const Rect& rect) const;
    PixelRect toPixelRect(const Rect& rect) const;

    // The part of the canvas where an open drop-down shows its option `index` at the list's scroll
    // offset (see DropdownList); empty while that option is scrolled out of view.
    static Rect optionRect(const SceneObject& object, const Dropdown& dropdown, int index);

    // Where a label's text goes: the box of its fitted lines, placed in the object's rectangle by
    // the label's alignment as they are drawn (canvas units; empty for no text), and the leading
    // of the last line, which the drawing lets stand out above and below the rectangle.
    struct PlacedText {
        Rect lines;
        float spareLeading = 0;
        bool cut = false; // the text did not fit even shrunk and ends in an ellipsis
    };
    static PlacedText placeLabel(const SceneObject& object, const Label& label);

    static constexpr Color kBackground{255, 255, 255, 255};

private:
    struct Placement; // where an object is drawn, worked out once on the way down the tree
    struct Parts;     // the components of an object that drawing reads
    // Text laid out once, with the characters of each run, where the pen stands before each and
    // their bitmaps, so drawing it again only places glyphs.
    struct ShapedText {
        struct Char {
            char32_t code = 0;
            float pen = 0;
            const RendererGlyphs::Glyph* glyph = nullptr; // at `pixelSize`
        };
        TextFit fitted;                      // the layout at the size it is drawn
        std::vector<std::vector<Char>> runs; // line by line, run by run
        int pixelSize = 0;                   // of the glyphs looked up so far; 0 before any
        explicit ShapedText(TextFit text);
    };

    Placement placementOf(const SceneObject& object) const;
    void drawChildren(const SceneObject& parent, const Placement& placed, const PixelRect& clip, double time);
    void drawObject(const SceneObject& object, const Parts& parts, const Placement& placed, double time);
    void drawImage(const Image& image, const Parts& parts, const Placement& placed,
                   const SceneObject& object);
    void foreshorten(PixelQuad& quad, const SceneObject& object) const;
    bool onCanvas(const PixelQuad& quad) const;
    // Whether nothing drawn for a rectangle (within two pixels of it) can fall inside the clip.
    bool outsideClip(const Rect& rect) const;
    bool labelOutsideClip(const Label& label, const Rect& rect);
    // The most leading a label's lines let stand out of its box at a font size or any it shrinks to.
    float spareLeadingBound(int fontSize, bool bold);
    void drawLabel(const Label& label, const Rect& rect);
    void drawSlider(const Slider& slider, const Parts& parts, const Rect& rect);
    void drawToggle(const Toggle& toggle, const Parts& parts, const Rect& rect);
    void drawInputField(const InputField& field, const Parts& parts, const Rect& rect, bool focused,
                        bool caretOn);
    void drawDropdown(const Dropdown& dropdown, const Parts& parts, const Rect& rect);
    // The box of a field or drop-down that has no picture of its own.
    void drawFrame(const Rect& rect, bool focused);
    void drawOutline(const Rect& rect, Color inside, bool focused);
    void drawOptionList(const SceneObject& object, const Dropdown& dropdown);
    void drawListScrollBar(const DropdownList& list, float offset);
    // Draws text inside a rectangle (canvas units); returns the pen's end on the last line.
    Vec2 drawText(std::string_view text, const TextStyle& style, const Rect& rect);
    // Draws text fitted to a rectangle and clipped to it (see TextFit).
    Vec2 drawFitted(std::string_view text, const TextStyle& style, const Rect& rect);
    Vec2 drawLayout(ShapedText& text, const TextStyle& style, const Rect& rect);
    static TextStyle styleOf(const Label& label);
    // The top of a layout placed in a rectangle, and the left end of one of its lines.
    static float layoutTop(const TextLayout& layout, const TextStyle& style, const Rect& rect);
    static float lineLeft(const TextLine& line, const TextStyle& style, const Rect& rect);
    ShapedText& fittedOf(std::string_view text, const TextStyle& style, const Rect& rect);
    // A cache key of the text, its style and its box (height 0 for text laid out unfitted).
    static std::string layoutKey(std::string_view text, const TextStyle& style, float width, float height);
    void fill(const Rect& rect, RendererCanvas::Shape shape, Color color, float radiusUnits = 0);
    ShapedText& layoutOf(std::string_view text, const TextStyle& style, float width);

    RendererCanvas canvas_;
    RendererGlyphs glyphs_;
    float scaleX_ = 1, scaleY_ = 1;
    const SceneObject* focused_ = nullptr;
    std::vector<const SceneObject*> openLists_;
    std::vector<Sprite> shownPictures_; // the pictures that fell on the canvas in the last draw
    std::unordered_map<std::string, ShapedText> layouts_;
    std::unordered_map<std::string, ShapedText> fitted_;
    std::unordered_map<std::int64_t, float> spareLeading_; // by font size and boldness
    DrawnKinds kinds_;                                     // which controls each component type is
};
