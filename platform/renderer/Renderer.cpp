// Sections, in order:
//   colours and helpers: the controls' colours and tints, shapes, the slab a turned object stands for
//   what an object draws: its placement, its drawn components (kinds found once a type), shaped text
//   pixels: the canvas's size, and canvas units turned into pixels
//   the tree: the frame's draw, the walk down the objects with their clips, what lies outside one
//   shapes and pictures: filled shapes and sprites, foreshortened under a turned object
//   labels and controls: labels, sliders, toggles, field frames and input fields
//   drop-downs: the closed control, its open option list and the list's scroll bar
//   text: texts laid out and fitted, kept by their boxes, and their lines drawn
//   the PNG file: the canvas written out
#include "platform/renderer/Renderer.h"

#include "platform/controls/Button.h"
#include "platform/controls/Dropdown.h"
#include "platform/controls/DropdownList.h"
#include "platform/controls/Image.h"
#include "platform/controls/InputField.h"
#include "platform/controls/Label.h"
#include "platform/controls/ScrollView.h"
#include "platform/controls/Slider.h"
#include "platform/controls/Toggle.h"
#include "platform/core/Files.h"
#include "platform/core/Utf8.h"
#include "platform/engine/Engine.h"
#include "platform/pictures/ImageDecoder.h"
#include "platform/pictures/PictureCache.h"
#include "platform/text/TextFit.h"

#include <algorithm>
#include <cmath>

// ---- colours and helpers -------------------------------------------------------------------

namespace {
constexpr Color kControlText{51, 51, 51, 255};
constexpr Color kPlaceholder{153, 153, 153, 255};
constexpr Color kDisabledText{170, 170, 170, 255};
constexpr Color kTrack{217, 217, 217, 255};
constexpr Color kAccent{215, 25, 32, 255};
constexpr Color kListBorder{189, 189, 189, 255};
constexpr Color kListShadow{0, 0, 0, 60};
constexpr Color kListSelected{230, 236, 245, 255};
constexpr Color kListDivider{232, 232, 232, 255};
constexpr Color kListThumb{0, 0, 0, 90};
constexpr Color kFieldFill{245, 246, 248, 255};
constexpr Color kFieldBorder{195, 200, 210, 255};
constexpr Color kFieldFocus{90, 130, 200, 255};
// What a button's picture is multiplied by while it is not interactable.
constexpr Color kDisabledTint{200, 200, 200, 128};
// Canvas units kept free at the left and right of the text in fields, drop-downs and option rows.
constexpr float kControlPadding = 14;
// The largest corner radius in canvas units; the shapes that use it lower it to half their short
// side.
constexpr float kCornerRadius = 16;

Color multiply(Color a, Color b) {
    // Adding 127 before the division rounds to the nearest value: 200 x 200 gives 40127 / 255 =
    // 157, and 255 x 255 stays 255, so white leaves a colour unchanged.
    auto m = [](std::uint8_t x, std::uint8_t y) { return static_cast<std::uint8_t>((x * y + 127) / 255); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

RendererCanvas::Shape canvasShape(Image::Shape shape) {
    switch (shape) {
    case Image::Shape::RoundedRectangle:
        return RendererCanvas::Shape::RoundedRectangle;
    case Image::Shape::Ellipse:
        return RendererCanvas::Shape::Ellipse;
    default:
        return RendererCanvas::Shape::Rectangle;
    }
}

// Looks at the object's own state only. A hidden parent hides its children because the walk in
// drawChildren never goes below it.
bool visible(const SceneObject& o) {
    return o.alive() && o.activeSelf();
}

// Null stands for both a missing and a disabled component, so callers need a single test.
template <class T> const T* enabled(const T* c) {
    return c && c->enabled ? c : nullptr;
}

// Whether an object is turned about x or y (see foreshorten).
bool turned(const SceneObject& o) {
    return o.rotation.x != 0 || o.rotation.y != 0;
}

// Font size of a control's own text (fields and drop-downs carry none): from the control's height.
int controlFontSize(const Rect& r) {
    // A height of 60 gives 25.2, rounded to 25; a height of 20 is raised to 14 and one of 100 is
    // held at 36.
    return std::clamp(static_cast<int>(std::lround(r.height * 0.42f)), 14, 36);
}

// There is no 3D rendering: an object turned about its vertical (y) or horizontal (x) axis
// stands for a 3D model and is drawn as a slab seen at that angle, its face shrinking with the
// cosine of the turn and its depth, a third of the face, showing with the sine.
constexpr float kModelDepth = 1.0f / 3;

// The share of the face's width that is seen: 1 at 0 degrees, 0.5 + 0.289 = 0.789 at 60, and a
// third at 90, where just the depth shows. It rises a little above 1 for small turns, to about
// 1.054 near 18 degrees, so a turned picture can be wider than its rectangle.
float seenWidth(float degrees) {
    const float radians = degrees * 3.14159265f / 180;
    return std::abs(std::cos(radians)) + kModelDepth * std::abs(std::sin(radians));
}

Rect inset(const Rect& r, float dx, float dy) {
    // The size stops at 0 when the rectangle is narrower than both margins, so no negative size
    // reaches the canvas.
    return {r.x + dx, r.y + dy, std::max(0.0f, r.width - 2 * dx), std::max(0.0f, r.height - 2 * dy)};
}
} // namespace

// ---- what an object draws ------------------------------------------------------------------

struct Renderer::Placement {
    Rect rect;           // canvas units
    Vec2 pivot;          // canvas units
    bool turned = false; // it or an object above it is turned about x or y
};

// The components of one object that drawing looks at, gathered in one pass. The pointers are
// borrowed from the object and are null where it has no such component; disabled ones are
// included, so the drawing code asks enabled() where that matters.
struct Renderer::Parts {
    const Image* image = nullptr;
    const Button* button = nullptr;
    const Slider* slider = nullptr;
    const Toggle* toggle = nullptr;
    const Label* label = nullptr;
    const InputField* field = nullptr;
    const Dropdown* dropdown = nullptr;
    const ScrollView* scrollView = nullptr;

    // The first component of each kind; a component of none (a screen's own script) costs one
    // look-up of its type.
    Parts(const SceneObject& o, Renderer& renderer) {
        for (const auto& held : o.components()) {
            const Component* c = held.get();
            const unsigned kinds = renderer.kinds_.of(*c);
            if (kinds == 0) continue;
            // The tests do not exclude each other: a component whose class is of two kinds fills
            // both slots.
            take(image, c, kinds & DrawnKinds::kImage);
            take(label, c, kinds & DrawnKinds::kLabel);
            take(button, c, kinds & DrawnKinds::kButton);
            take(scrollView, c, kinds & DrawnKinds::kScrollView);
            take(field, c, kinds & DrawnKinds::kField);
            take(dropdown, c, kinds & DrawnKinds::kDropdown);
            take(slider, c, kinds & DrawnKinds::kSlider);
            take(toggle, c, kinds & DrawnKinds::kToggle);
        }
    }
    // Keeps the component in the slot while that is empty and the component is of its kind.
    template <class T> static void take(const T*& slot, const Component* c, unsigned isKind) {
        if (isKind != 0 && slot == nullptr) slot = dynamic_cast<const T*>(c);
    }
};

// Decodes the laid-out runs into characters once, so that later frames need neither decoding nor
// measuring. The runs of all lines go into one flat list in layout order, and drawLayout walks
// lines and runs in that same order to pair them up again.
Renderer::ShapedText::ShapedText(TextFit text) : fitted(std::move(text)) {
    for (const TextLine& line : fitted.layout.lines)
        for (const TextRun& run : line.runs) {
            const auto codes = utf8::decode(run.text);
            // Measured at the fitted size, not the size asked for, since the text may have been
            // shrunk. The pens must match the decoded codes one for one, as the loop below reads
            // both by the same index.
            const auto pens = TextLayout::penPositions(run.text, fitted.fontSize, run.bold);
            auto& chars = runs.emplace_back(codes.size());
            // The glyph stays null until drawLayout knows the pixel size.
            for (size_t i = 0; i < codes.size(); ++i)
                chars[i] = {codes[i], pens[i], nullptr};
        }
}

// ---- pixels --------------------------------------------------------------------------------

Renderer::Renderer(int pixelWidth, int pixelHeight) : canvas_(pixelWidth, pixelHeight) {
    // The canvas already has this size; the call is there to set the scales.
    resize(pixelWidth, pixelHeight);
}

void Renderer::resize(int pixelWidth, int pixelHeight) {
    // The canvas is left alone when the size is the same, while the scales are worked out in
    // either case.
    if (pixelWidth != canvas_.width() || pixelHeight != canvas_.height())
        canvas_.resize(pixelWidth, pixelHeight);
    scaleX_ = static_cast<float>(canvas_.width()) / kCanvasWidth;
    scaleY_ = static_cast<float>(canvas_.height()) / kCanvasHeight;
}

PixelQuad Renderer::toPixels(const Rect& r) const {
    PixelQuad q;
    q.x = r.x * scaleX_;
    // Canvas units run upwards from the bottom and pixels downwards from the top, so the
    // rectangle's upper edge becomes the quad's y. If the canvas were 1000 units high at scale 1,
    // a rectangle at y 100 with height 50 would start at pixel row 850.
    q.y = (kCanvasHeight - r.y - r.height) * scaleY_;
    q.width = r.width * scaleX_;
    q.height = r.height * scaleY_;
    // The centre is a default; drawImage puts the object's own pivot here.
    q.pivotX = q.x + q.width / 2;
    q.pivotY = q.y + q.height / 2;
    return q;
}

PixelRect Renderer::toPixelRect(const Rect& r) const {
    const PixelQuad q = toPixels(r);
    // Rounds the edges rather than the size, so two rectangles that share an edge also share it in
    // pixels, with no gap or overlap between their clips.
    return {static_cast<int>(std::lround(q.x)), static_cast<int>(std::lround(q.y)),
            static_cast<int>(std::lround(q.x + q.width)), static_cast<int>(std::lround(q.y + q.height))};
}

// ---- the tree ------------------------------------------------------------------------------

void Renderer::draw(Engine& engine) {
    canvas_.resetClip();
    canvas_.clear(kBackground);
    focused_ = engine.focused();
    // Holds plain pointers to objects of the tree, filled by the walk below and used before this
    // call ends, so it starts empty each frame.
    openLists_.clear();
    shownPictures_.clear();
    const PixelRect whole{0, 0, canvas_.width(), canvas_.height()};
    const double time = engine.time();
    // The kept tree is drawn second and so lies over the first.
    if (visible(engine.root())) drawChildren(engine.root(), placementOf(engine.root()), whole, time);
    if (visible(engine.keptRoot()))
        drawChildren(engine.keptRoot(), placementOf(engine.keptRoot()), whole, time);
    canvas_.resetClip();
    // Open lists come after both trees and without their clips, so a list covers later siblings
    // and may hang out of the scroll view that holds its drop-down.
    for (const SceneObject* o : openLists_)
        if (const auto* dropdown = o->get<Dropdown>()) drawOptionList(*o, *dropdown);
    // The caches are emptied here, after the drawing, because layoutOf and fittedOf hand out
    // references into them that a clear in mid-frame would leave dangling. A single frame may
    // therefore go past 4096 entries.
    if (layouts_.size() > 4096) layouts_.clear();
    if (fitted_.size() > 4096) fitted_.clear();
}

// Reports the pictures of the last draw to the cache once more without drawing them, for a frame
// that is left standing. A picture shown by two objects is in the list twice and reported twice.
void Renderer::keepShownPictures() const {
    for (const Sprite& picture : shownPictures_)
        PictureCache::drawn(*picture);
}

Renderer::Placement Renderer::placementOf(const SceneObject& o) const {
    Placement placed{o.worldRect(), o.worldPivot(), false};
    // Starts at the object itself and goes up to the root. This full climb is made for the two
    // roots; below them drawChildren passes the flag down.
    for (const SceneObject* at = &o; at != nullptr; at = at->parent())
        placed.turned = placed.turned || turned(*at);
    return placed;
}

// Each child's rectangle follows from its parent's, so the walk down the tree places every object
// once instead of walking up from each.
void Renderer::drawChildren(const SceneObject& parent, const Placement& placed, const PixelRect& clip,
                            double time) {
    for (const auto& child : parent.children()) {
        // Skips the whole branch, not just this object.
        if (!visible(*child)) continue;
        // The pivot is found first, from the parent's rectangle, and the child's rectangle is then
        // laid around it.
        const Vec2 pivot = child->worldPivotIn(placed.rect);
        const Placement own{child->worldRectAround(pivot), pivot, placed.turned || turned(*child)};
        const Parts parts(*child, *this);
        // Set again for each child, because the walk below the previous sibling may have left a
        // scroll view's narrower clip behind.
        canvas_.setClip(clip);
        drawObject(*child, parts, own, time);
        PixelRect inner = clip;
        // Only the children are held to the scroll view's rectangle; its own picture was drawn
        // with the outer clip. A disabled scroll view does not clip.
        if (enabled(parts.scrollView)) inner = clip.intersect(toPixelRect(own.rect));
        // An empty clip ends the walk here, so drop-downs scrolled wholly out of view do not reach
        // openLists_ either.
        if (!inner.empty()) drawChildren(*child, own, inner, time);
    }
}

// Controls and labels draw within their rectangles (a label's lines with their leading), and so
// do pictures that are not turned, so one that lies outside the clip is passed over before any
// text is laid out or shape set up.
void Renderer::drawObject(const SceneObject& o, const Parts& parts, const Placement& placed, double time) {
    const Rect& r = placed.rect;
    // A picture that is rotated or foreshortened can reach beyond its rectangle, so the quick test
    // against the clip is made for square ones only.
    const bool square = !placed.turned && o.rotation.z == 0;
    // The picture goes first, as the background for the controls and the label drawn after it.
    if (const auto* image = enabled(parts.image); image && !(square && outsideClip(r)))
        drawImage(*image, parts, placed, o);
    if (const auto* slider = enabled(parts.slider); slider && !outsideClip(r)) drawSlider(*slider, parts, r);
    if (const auto* toggle = enabled(parts.toggle)) drawToggle(*toggle, parts, r);
    if (const auto* label = enabled(parts.label); label && !labelOutsideClip(*label, r)) drawLabel(*label, r);
    if (const auto* field = enabled(parts.field); field && !outsideClip(r))
        drawInputField(*field, parts, r, focused_ == &o, std::fmod(time, 1.0) < 0.5);
    if (const auto* dropdown = enabled(parts.dropdown)) {
        if (!outsideClip(r)) drawDropdown(*dropdown, parts, r);
        // Noted even if the closed control lies outside the clip, since its list is drawn
        // elsewhere and without that clip. A list with no options is not opened.
        if (dropdown->expanded && !dropdown->options().empty()) openLists_.push_back(&o);
    }
}

bool Renderer::outsideClip(const Rect& rect) const {
    // The canvas looks at most a pixel beyond the whole pixels a shape or sprite touches.
    constexpr float kReach = 2;
    const PixelQuad q = toPixels(rect);
    const PixelRect& clip = canvas_.clip();
    // With a clip that ends at 100, a quad starting at 102 is outside and one starting at 101.5 is
    // still drawn. Clips are half-open, so touching an edge does not count as inside.
    return q.x - kReach >= static_cast<float>(clip.x1) ||
           q.x + q.width + kReach <= static_cast<float>(clip.x0) ||
           q.y - kReach >= static_cast<float>(clip.y1) ||
           q.y + q.height + kReach <= static_cast<float>(clip.y0);
}

bool Renderer::labelOutsideClip(const Label& label, const Rect& r) {
    // A bound is enough here: it may let a hidden label through, which the clip then cuts, but it
    // must not be smaller than the leading drawFitted allows, or a label would vanish while part
    // of it still showed.
    const float spare = spareLeadingBound(label.fontSize, label.bold);
    return outsideClip({r.x, r.y - spare, r.width, r.height + 2 * spare});
}

// The largest spare leading that a text of this size can have after fitting. Fitting may settle on
// a smaller size, so the sizes from the smallest allowed up to the one asked for are tried with an
// empty text, and the result is kept for each size and weight.
float Renderer::spareLeadingBound(int fontSize, bool bold) {
    const auto [it, made] =
        spareLeading_.try_emplace(static_cast<std::int64_t>(fontSize) * 2 + (bold ? 1 : 0), 0.0f);
    if (made)
        for (int size = TextFit::smallestSize(fontSize); size <= fontSize; ++size)
            it->second = std::max(it->second,
                                  TextFit::spareLeading(TextLayout::layout("", size, bold, 0, false), size));
    return it->second;
}

// ---- shapes and pictures -------------------------------------------------------------------

void Renderer::fill(const Rect& rect, RendererCanvas::Shape shape, Color color, float radiusUnits) {
    // The radius has one scale, the horizontal one, so corners stay round when the two scales
    // differ.
    canvas_.fillShape(toPixels(rect), shape, color, radiusUnits * scaleX_);
}

void Renderer::drawImage(const Image& image, const Parts& parts, const Placement& placed,
                         const SceneObject& o) {
    Color color = image.color;
    // The button's flag counts even when the button component itself is disabled.
    if (parts.button && !parts.button->interactable) color = multiply(color, kDisabledTint);
    // Nothing would show, so neither the picture cache nor the canvas is asked. The tint alone
    // cannot bring this about: an alpha of 1 gives (128 + 127) / 255 = 1.
    if (color.a == 0) return;
    const Rect& rect = placed.rect;
    PixelQuad quad = toPixels(rect);
    const Vec2& pivot = placed.pivot;
    // The rotation goes about the object's pivot, not the centre of its picture. It has to be set
    // before foreshorten, which moves the pivot along with the quad.
    quad.pivotX = pivot.x * scaleX_;
    quad.pivotY = (kCanvasHeight - pivot.y) * scaleY_;
    quad.degrees = o.rotation.z;
    if (!image.sprite) {
        if (placed.turned) foreshorten(quad, o);
        // A rectangle of 100 x 20 gets a radius of 10, half its short side.
        const float radius = std::min(kCornerRadius, std::min(rect.width, rect.height) / 2);
        canvas_.fillShape(quad, canvasShape(image.shape), color, radius * scaleX_);
        return;
    }
    const Texture& sprite = *image.sprite;
    // The size tests keep the divisions below away from zero; a picture without a size is drawn
    // over the whole quad.
    if (image.preserveAspect && sprite.width > 0 && sprite.height > 0 && quad.width > 0 && quad.height > 0) {
        // The smaller ratio makes the whole picture fit: 50 x 50 in a quad of 200 x 100 takes 2,
        // becomes 100 x 100 and moves 50 to the right to be centred.
        const float fit = std::min(quad.width / static_cast<float>(sprite.width),
                                   quad.height / static_cast<float>(sprite.height));
        const float w = static_cast<float>(sprite.width) * fit, h = static_cast<float>(sprite.height) * fit;
        quad.x += (quad.width - w) / 2;
        quad.y += (quad.height - h) / 2;
        quad.width = w;
        quad.height = h;
    }
    // Comes after the fit, because fitting the picture into an already narrowed quad would shrink
    // it in both directions instead of foreshortening it.
    if (placed.turned) foreshorten(quad, o);
    if (onCanvas(quad)) {
        // Must come before drawSprite, which reads the pixels. Pictures out of view are not
        // reported, so they do not count as in use.
        PictureCache::drawn(sprite); // a picture given back is decoded again
        shownPictures_.push_back(image.sprite);
    }
    canvas_.drawSprite(quad, sprite, color);
}

// Whether any of the quad may fall inside the clip (a turned quad always may).
bool Renderer::onCanvas(const PixelQuad& quad) const {
    // The remainder makes full turns such as 360 or -720 count as not turned.
    if (std::fmod(quad.degrees, 360.0f) != 0) return true;
    const PixelRect& clip = canvas_.clip();
    return quad.x < static_cast<float>(clip.x1) && quad.x + quad.width > static_cast<float>(clip.x0) &&
           quad.y < static_cast<float>(clip.y1) && quad.y + quad.height > static_cast<float>(clip.y0);
}

// Pictures of an object turned about x or y, or inside one, narrow towards that object's pivot.
void Renderer::foreshorten(PixelQuad& quad, const SceneObject& o) const {
    // Goes from the object up to the root, and the factors multiply: a turned picture inside a
    // turned panel is narrowed by both.
    for (const SceneObject* at = &o; at != nullptr; at = at->parent()) {
        if (at->rotation.x == 0 && at->rotation.y == 0) continue;
        const Vec2 pivot = at->worldPivot();
        const float px = pivot.x * scaleX_, py = (kCanvasHeight - pivot.y) * scaleY_;
        // A turn about the vertical axis changes the width and one about the horizontal axis the
        // height, hence the crossed x and y.
        const float sx = seenWidth(at->rotation.y), sy = seenWidth(at->rotation.x);
        // Distances from the pivot shrink by the same factor as the size: with the pivot at 100, a
        // quad from 60 to 140 and a factor of 0.789, the quad runs from 68.4 to 131.6.
        quad.x = px + (quad.x - px) * sx;
        quad.y = py + (quad.y - py) * sy;
        quad.pivotX = px + (quad.pivotX - px) * sx;
        quad.pivotY = py + (quad.pivotY - py) * sy;
        quad.width *= sx;
        quad.height *= sy;
    }
}

// ---- labels and controls -------------------------------------------------------------------

Renderer::TextStyle Renderer::styleOf(const Label& label) {
    TextStyle style;
    style.fontSize = label.fontSize;
    style.bold = label.bold;
    style.color = label.color;
    // lineLeft and layoutTop read these as numbers, 1 for the middle and 2 for the right or bottom
    // edge, so the order of the label's enums must agree with them.
    style.align = static_cast<int>(label.align);
    style.valign = static_cast<int>(label.valign);
    style.wrap = label.wrap;
    style.richText = label.richText;
    return style;
}

void Renderer::drawLabel(const Label& label, const Rect& rect) {
    drawFitted(label.text, styleOf(label), rect);
}

// Works out where a label's lines would fall without drawing them, by the same fitting, layoutTop
// and lineLeft that drawing uses. It fits the text afresh instead of going through the cache, so
// it needs no renderer state.
Renderer::PlacedText Renderer::placeLabel(const SceneObject& o, const Label& label) {
    const TextStyle style = styleOf(label);
    const Rect rect = o.worldRect();
    const TextFit fitted = TextFit::fit(label.text, style.fontSize, style.bold, style.wrap, style.richText,
                                        rect.width, rect.height);
    PlacedText placed;
    placed.spareLeading = TextFit::spareLeading(fitted.layout, fitted.fontSize);
    placed.cut = fitted.cut;
    const float top = layoutTop(fitted.layout, style, rect);
    float left = 0, right = 0;
    bool any = false;
    for (const TextLine& line : fitted.layout.lines) {
        // Blank lines have no place of their own and would otherwise stretch the box to their
        // alignment point.
        if (line.width <= 0) continue;
        const float x = lineLeft(line, style, rect);
        // The first line with a width sets both edges; starting from 0 would pull the box to the
        // canvas's left edge.
        left = any ? std::min(left, x) : x;
        right = any ? std::max(right, x + line.width) : x + line.width;
        any = true;
    }
    // The rectangle's y is its lower edge, hence the height taken off the top. With no line of any
    // width, the default rectangle stays.
    if (any) placed.lines = {left, top - fitted.layout.height, right - left, fitted.layout.height};
    return placed;
}

void Renderer::drawSlider(const Slider& slider, const Parts& parts, const Rect& r) {
    const float radius = std::min(kCornerRadius, r.height / 2);
    // With a picture on the same object, that picture is the track.
    if (!parts.image) fill(r, RendererCanvas::Shape::RoundedRectangle, kTrack, radius);
    // Clamped so that a value beyond its limits cannot draw past the track: 200 units at 0.25 fill
    // 50.
    const float filled = r.width * std::clamp(slider.normalized(), 0.0f, 1.0f);
    if (filled > 0)
        fill({r.x, r.y, filled, r.height}, RendererCanvas::Shape::RoundedRectangle, kAccent, radius);
}

void Renderer::drawToggle(const Toggle& toggle, const Parts& parts, const Rect& r) {
    if (parts.image && parts.image->sprite) return; // the picture shows the state
    // The box is square and at most 40: a toggle of 300 x 60 gets 40, one of 120 x 30 gets 30.
    const float side = std::min({r.height, r.width, 40.0f});
    const Rect box{r.x, r.y + (r.height - side) / 2, side, side};
    const Color edge = toggle.interactable ? kControlText : kDisabledText;
    fill(box, RendererCanvas::Shape::RoundedRectangle, edge, 6);
    // The smaller box on top leaves 3 units of the first one showing as the edge.
    fill(inset(box, 3, 3), RendererCanvas::Shape::RoundedRectangle, toggle.isOn() ? kAccent : Color::white(),
         4);
    if (toggle.isOn()) {
        TextStyle check;
        // A box of 40 gives a tick of size 32. It is drawn with drawText, so it is not fitted to
        // the box.
        check.fontSize = static_cast<int>(side * 0.8f);
        check.bold = true;
        check.color = Color::white();
        check.align = 1;
        check.richText = false;
        drawText("\u2713", check, box);
    }
}

void Renderer::drawFrame(const Rect& r, bool focused) {
    fill(r, RendererCanvas::Shape::RoundedRectangle, focused ? kFieldFocus : kFieldBorder, 10);
    // Covers all but 2 units of the first fill, which remain as the border.
    fill(inset(r, 2, 2), RendererCanvas::Shape::RoundedRectangle, kFieldFill, 8);
}

void Renderer::drawOutline(const Rect& r, Color inside, bool focused) {
    // Redraws a plain box with an edge, so a white control on a white panel still shows its bounds.
    const float radius = std::min(kCornerRadius, std::min(r.width, r.height) / 2);
    fill(r, RendererCanvas::Shape::RoundedRectangle, focused ? kFieldFocus : kFieldBorder, radius);
    // The inner radius is smaller by the border's width, so the edge keeps its thickness round the
    // corners.
    fill(inset(r, 2, 2), RendererCanvas::Shape::RoundedRectangle, inside, std::max(0.0f, radius - 2));
}

void Renderer::drawInputField(const InputField& field, const Parts& parts, const Rect& r, bool focused,
                              bool caretOn) {
    if (!parts.image) drawFrame(r, focused);
    const Rect area = inset(r, kControlPadding, 0);
    TextStyle style;
    style.fontSize = controlFontSize(r);
    style.wrap = false;
    style.richText = false;
    const bool empty = field.text().empty();
    // The field's shownText is drawn, not its text, so the field decides how its content appears;
    // the placeholder is used as it is.
    const std::string shown = empty ? field.placeholder : field.shownText();
    style.color = empty ? kPlaceholder : (field.interactable ? kControlText : kDisabledText);
    // Keep the end of a long text in view, as a field that scrolls with the caret.
    const float width = TextLayout::measure(shown, style.fontSize, false);
    Rect textRect = area;
    if (!empty && width > area.width) {
        // Moves the text left by what does not fit: in an area from 14 to 114, a text of 130
        // starts at -16 and ends at 114, where the caret goes. The clip below hides the start.
        textRect.x -= width - area.width;
        textRect.width = width;
    }
    const PixelRect saved = canvas_.clip();
    // Intersected with the clip in force, so a field inside a scroll view stays within that view;
    // the saved clip is put back at the end.
    canvas_.setClip(saved.intersect(toPixelRect(r)));
    const Vec2 end = drawText(shown, style, textRect);
    if (focused && caretOn) {
        const float lineHeight = layoutOf("", style, 0).fitted.layout.lineHeight;
        // In an empty field the drawn text is the placeholder, so its end is no place for the
        // caret, which stands at the start instead.
        const float x = empty ? area.x : end.x;
        // end.y is the bottom of the last line. The caret reaches from 0.15 of a line below it to
        // 0.75 above.
        fill({x + 1, end.y - lineHeight * 0.15f, 2, lineHeight * 0.9f}, RendererCanvas::Shape::Rectangle,
             kControlText);
    }
    canvas_.setClip(saved);
}

// ---- drop-downs ----------------------------------------------------------------------------

void Renderer::drawDropdown(const Dropdown& dropdown, const Parts& parts, const Rect& r) {
    const Image* picture = enabled(parts.image);
    if (!picture)
        drawFrame(r, dropdown.expanded);
    else if (!picture->sprite && picture->color.a == 255)
        drawOutline(r, picture->color, dropdown.expanded);
    TextStyle style;
    style.fontSize = controlFontSize(r);
    style.wrap = false;
    style.richText = false;
    style.color = dropdown.interactable ? kControlText : kDisabledText;
    const bool empty = dropdown.options().empty();
    if (empty) style.color = kPlaceholder;
    // Room for the arrow, kept out of the caption so the two cannot overlap: a font size of 25
    // reserves 35 units.
    const float arrowWidth = static_cast<float>(style.fontSize) * 1.4f;
    Rect caption = inset(r, kControlPadding, 0);
    caption.width = std::max(0.0f, caption.width - arrowWidth);
    const PixelRect saved = canvas_.clip();
    canvas_.setClip(saved.intersect(toPixelRect(r)));
    drawFitted(empty ? dropdown.placeholder : dropdown.captionText(), style, caption);
    style.align = 2;
    // The arrow takes two thirds of the text's size in whole numbers, 25 giving 16, but no less
    // than 10.
    style.fontSize = std::max(10, style.fontSize * 2 / 3);
    drawText(dropdown.expanded ? "\u25B2" : "\u25BC", style, inset(r, kControlPadding, 0));
    canvas_.setClip(saved);
}

Rect Renderer::optionRect(const SceneObject& o, const Dropdown& dropdown, int index) {
    // Uses the same row geometry and offset as drawOptionList, so the result agrees with the row
    // on screen.
    return DropdownList::of(o, dropdown).shownRowRect(index, dropdown.listOffset());
}

void Renderer::drawOptionList(const SceneObject& o, const Dropdown& dropdown) {
    const DropdownList list = DropdownList::of(o, dropdown);
    const Rect& box = list.viewport;
    const float offset = dropdown.listOffset();
    // Shadow, border and box are three fills from back to front. With y running upwards, the
    // shadow falls 4 to the right and 6 down.
    fill({box.x + 4, box.y - 6, box.width, box.height}, RendererCanvas::Shape::RoundedRectangle, kListShadow,
         8);
    fill({box.x - 1, box.y - 1, box.width + 2, box.height + 2}, RendererCanvas::Shape::RoundedRectangle,
         kListBorder, 8);
    fill(box, RendererCanvas::Shape::RoundedRectangle, Color::white(), 8);
    TextStyle style;
    // Taken from the closed control, not the row, so the options match the size of the caption.
    style.fontSize = controlFontSize(o.worldRect());
    style.wrap = false;
    style.richText = false;
    style.color = kControlText;
    const int count = static_cast<int>(dropdown.options().size());
    for (int i = 0; i < count; ++i) {
        // The full row places the text and the cut one only decides whether to draw; a row half
        // scrolled out is then cut by the clip instead of being squeezed.
        const Rect row = list.rowRect(i, offset);
        if (list.shownRowRect(i, offset).empty()) continue;
        canvas_.setClip(toPixelRect(box));
        if (i == dropdown.value()) fill(inset(row, 2, 1), RendererCanvas::Shape::Rectangle, kListSelected);
        // The line lies along the upper edge of each row but the first, so none is drawn against
        // the box's top.
        if (i > 0)
            fill({row.x + kControlPadding, row.y + row.height - 1, row.width - 2 * kControlPadding, 1},
                 RendererCanvas::Shape::Rectangle, kListDivider);
        style.bold = i == dropdown.value();
        drawFitted(dropdown.options()[static_cast<size_t>(i)], style, inset(row, kControlPadding, 0));
    }
    // The next open list must start without this one's clip, or its box would be cut to it.
    canvas_.resetClip();
    // The test also keeps drawListScrollBar from dividing by a maxOffset of zero.
    if (list.maxOffset > 0) drawListScrollBar(list, offset);
}

void Renderer::drawListScrollBar(const DropdownList& list, float offset) {
    // A thumb along the right edge: its length is the share of the list in view, its place the offset.
    const Rect& box = list.viewport;
    const float total = box.height + list.maxOffset;
    // With a box of 200 and a maxOffset of 300, the thumb is 200 x 200 / 500 = 80 long. The
    // minimum of 24 keeps it visible in very long lists.
    const float length = std::max(box.height * box.height / total, 24.0f);
    // The thumb travels the height it does not fill: in that example, offset 0 puts its top at the
    // box's top, and offset 300 lowers it by 120 so that its lower end meets the bottom.
    const float top = box.y + box.height - (box.height - length) * (offset / list.maxOffset);
    fill({box.x + box.width - 8, top - length, 5, length}, RendererCanvas::Shape::RoundedRectangle,
         kListThumb, 2.5f);
}

// ---- text ----------------------------------------------------------------------------------

std::string Renderer::layoutKey(std::string_view text, const TextStyle& style, float width, float height) {
    // The numbers go in as their bytes: the key only has to tell boxes apart.
    const char flags =
        static_cast<char>((style.bold ? 1 : 0) | (style.richText ? 2 : 0) | (style.wrap ? 4 : 0));
    std::string key;
    key.reserve(text.size() + 1 + sizeof style.fontSize + 1 + 2 * sizeof(float));
    // What follows the text has a fixed length, so two different texts cannot give the same key,
    // even if one contains this mark. Colour and alignment are left out because they do not change
    // the layout, which lets texts that differ only in them share an entry.
    key.append(text).push_back('\x1f');
    key.append(reinterpret_cast<const char*>(&style.fontSize), sizeof style.fontSize).push_back(flags);
    key.append(reinterpret_cast<const char*>(&width), sizeof width);
    key.append(reinterpret_cast<const char*>(&height), sizeof height);
    return key;
}

// The text laid out at exactly the style's size, made on first use. The reference leads into the
// cache, where drawLayout also stores the glyphs, and lasts until draw empties the cache.
Renderer::ShapedText& Renderer::layoutOf(std::string_view text, const TextStyle& style, float width) {
    const std::string key = layoutKey(text, style, width, 0);
    auto it = layouts_.find(key);
    if (it == layouts_.end()) {
        TextFit laid;
        laid.layout = TextLayout::layout(text, style.fontSize, style.bold, width, style.richText);
        laid.fontSize = style.fontSize;
        it = layouts_.emplace(key, ShapedText(std::move(laid))).first;
    }
    return it->second;
}

Vec2 Renderer::drawText(std::string_view text, const TextStyle& style, const Rect& rect) {
    // A width of 0 stands for no wrapping, so an unwrapped text has one entry whatever the width
    // of its box.
    return drawLayout(layoutOf(text, style, style.wrap ? rect.width : 0), style, rect);
}

Vec2 Renderer::drawFitted(std::string_view text, const TextStyle& style, const Rect& rect) {
    ShapedText& shaped = fittedOf(text, style, rect);
    TextStyle shown = style;
    // drawLayout takes the glyph size from the style, so the fitted size must replace the one
    // asked for, or large glyphs would be set at the pens of small ones.
    shown.fontSize = shaped.fitted.fontSize;
    const float spare = TextFit::spareLeading(shaped.fitted.layout, shaped.fitted.fontSize);
    const PixelRect saved = canvas_.clip();
    // Widened above and below by the spare leading, so that lines whose leading passes the box's
    // edge are not cut there.
    canvas_.setClip(
        saved.intersect(toPixelRect({rect.x, rect.y - spare, rect.width, rect.height + 2 * spare})));
    const Vec2 end = drawLayout(shaped, shown, rect);
    canvas_.setClip(saved);
    return end;
}

Renderer::ShapedText& Renderer::fittedOf(std::string_view text, const TextStyle& style, const Rect& rect) {
    // The key holds the size asked for, while the entry holds the size that fitted, so a box of
    // another size is fitted anew.
    const std::string key = layoutKey(text, style, rect.width, rect.height);
    auto it = fitted_.find(key);
    if (it == fitted_.end())
        it = fitted_
                 .emplace(key, ShapedText(TextFit::fit(text, style.fontSize, style.bold, style.wrap,
                                                       style.richText, rect.width, rect.height)))
                 .first;
    return it->second;
}

float Renderer::layoutTop(const TextLayout& layout, const TextStyle& style, const Rect& rect) {
    const float rectTop = rect.y + rect.height; // canvas units, y up
    // For a box from 100 to 150 and a layout 20 high, the middle gives 135, the bottom 120 and the
    // top 150. A layout taller than the box sticks out equally above and below when centred.
    if (style.valign == 1) return rectTop - (rect.height - layout.height) / 2;
    if (style.valign == 2) return rect.y + layout.height;
    return rectTop;
}

// For a box at 10 that is 100 wide and a line of 40, the left is 10, the centred start 40 and the
// right-aligned one 70. Each line is placed by its own width.
float Renderer::lineLeft(const TextLine& line, const TextStyle& style, const Rect& rect) {
    if (style.align == 1) return rect.x + (rect.width - line.width) / 2;
    if (style.align == 2) return rect.x + rect.width - line.width;
    return rect.x;
}

Vec2 Renderer::drawLayout(ShapedText& text, const TextStyle& style, const Rect& rect) {
    const TextLayout& layout = text.fitted.layout;
    const float top = layoutTop(layout, style, rect);
    // At least 1, so a tiny canvas never asks for glyphs of size 0.
    const int pixelSize =
        std::max(1, static_cast<int>(std::lround(static_cast<float>(style.fontSize) * scaleY_)));
    // The glyphs are looked up again only when the pixel size changes, as after a resize. Their
    // addresses are kept from frame to frame, so glyphs_ must not move or drop a glyph while a
    // cached text points to it.
    if (text.pixelSize != pixelSize) {
        text.pixelSize = pixelSize;
        auto run = text.runs.begin();
        for (const TextLine& line : layout.lines)
            for (const TextRun& laid : line.runs) {
                for (ShapedText::Char& c : *run)
                    c.glyph = &glyphs_.glyph(laid.bold, pixelSize, c.code);
                ++run;
            }
    }
    // With an empty clip no glyph is drawn, but the lines are still walked, because callers place
    // the caret by the returned pen.
    const bool clipped = canvas_.clip().empty();
    // The result for a layout without lines: the left edge, one line below the top.
    Vec2 pen{rect.x, top - layout.lineHeight};
    auto chars = text.runs.begin();
    for (size_t n = 0; n < layout.lines.size(); ++n) {
        const TextLine& line = layout.lines[n];
        const float left = lineLeft(line, style, rect);
        const float lineTop = top - layout.lineHeight * static_cast<float>(n);
        // The baseline lies one ascender below the line's top; the sum is made in upward units and
        // then turned into pixels from the top.
        const float baseline = (kCanvasHeight - lineTop + layout.ascender) * scaleY_;
        pen = {left + line.width, lineTop - layout.lineHeight};
        for (const TextRun& run : line.runs) {
            // Moves on before the tests below can skip the run; otherwise the following runs would
            // be drawn with the wrong characters.
            const auto& runChars = *chars++;
            const Color color =
                run.hasColor ? Color{run.color.r, run.color.g, run.color.b,
                                     static_cast<std::uint8_t>((run.color.a * style.color.a + 127) / 255)}
                             : style.color;
            if (clipped || run.text == " " || color.a == 0) continue;
            for (const ShapedText::Char& c : runChars) {
                const auto& g = *c.glyph;
                if (g.coverage.empty()) continue;
                // The position is built from unrounded pens and rounded once for each glyph, so
                // rounding errors do not add up along the line.
                const float x = left + run.x + c.pen;
                canvas_.drawMask(static_cast<int>(std::lround(x * scaleX_)) + g.left,
                                 static_cast<int>(std::lround(baseline)) - g.top, g.width, g.height,
                                 g.coverage.data(), g.width, color);
            }
        }
    }
    return pen;
}

// ---- the PNG file --------------------------------------------------------------------------

bool Renderer::writePng(const std::string& file) const {
    const auto bytes = ImageDecoder::encodePng(canvas_.pixels());
    // No bytes means the encoding failed; the result is then false and no file is written.
    return !bytes.empty() && Files::writeBytes(file, bytes);
}
