#pragma once
#include "platform/Color.h"
#include "platform/Geometry.h"
#include "platform/RendererCanvas.h"
#include "platform/RendererGlyphs.h"
#include "platform/TextFit.h"
#include "platform/TextLayout.h"
#include "platform/Texture.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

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
    void drawChildren(const SceneObject& parent, const PixelRect& clip, double time);
    void drawObject(const SceneObject& object, double time);
    void drawImage(const SceneObject& object, const Image& image);
    void foreshorten(PixelQuad& quad, const SceneObject& object) const;
    bool onCanvas(const PixelQuad& quad) const;
    void drawLabel(const SceneObject& object, const Label& label);
    void drawSlider(const SceneObject& object, const Slider& slider);
    void drawToggle(const SceneObject& object, const Toggle& toggle);
    void drawInputField(const SceneObject& object, const InputField& field, bool focused, bool caretOn);
    void drawDropdown(const SceneObject& object, const Dropdown& dropdown);
    // The box of a field or drop-down that has no picture of its own.
    void drawFrame(const Rect& rect, bool focused);
    void drawOutline(const Rect& rect, Color inside, bool focused);
    void drawOptionList(const SceneObject& object, const Dropdown& dropdown);
    void drawListScrollBar(const DropdownList& list, float offset);
    // Draws text inside a rectangle (canvas units); returns the pen's end on the last line.
    Vec2 drawText(std::string_view text, const TextStyle& style, const Rect& rect);
    // Draws text fitted to a rectangle and clipped to it (see TextFit).
    Vec2 drawFitted(std::string_view text, const TextStyle& style, const Rect& rect);
    Vec2 drawLayout(const TextLayout& layout, const TextStyle& style, const Rect& rect);
    static TextStyle styleOf(const Label& label);
    // The top of a layout placed in a rectangle, and the left end of one of its lines.
    static float layoutTop(const TextLayout& layout, const TextStyle& style, const Rect& rect);
    static float lineLeft(const TextLine& line, const TextStyle& style, const Rect& rect);
    const TextFit& fittedOf(std::string_view text, const TextStyle& style, const Rect& rect);
    static std::string layoutKey(std::string_view text, const TextStyle& style, float width);
    void fill(const Rect& rect, RendererCanvas::Shape shape, Color color, float radiusUnits = 0);
    const TextLayout& layoutOf(std::string_view text, const TextStyle& style, float width);

    RendererCanvas canvas_;
    RendererGlyphs glyphs_;
    float scaleX_ = 1, scaleY_ = 1;
    const SceneObject* focused_ = nullptr;
    std::vector<const SceneObject*> openLists_;
    std::unordered_map<std::string, TextLayout> layouts_;
    std::unordered_map<std::string, TextFit> fitted_;
};
