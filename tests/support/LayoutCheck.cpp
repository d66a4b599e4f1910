#include "support/LayoutCheck.h"

#include "platform/controls/Button.h"
#include "platform/controls/Dropdown.h"
#include "platform/controls/Image.h"
#include "platform/controls/InputField.h"
#include "platform/controls/Label.h"
#include "platform/controls/ScrollView.h"
#include "platform/controls/Slider.h"
#include "platform/controls/Toggle.h"
#include "platform/drivers/PointerRouter.h"
#include "platform/drivers/ScriptDriver.h"
#include "platform/engine/Engine.h"
#include "platform/renderer/Renderer.h"

#include <algorithm>
#include <map>
#include <optional>

namespace {
// Canvas units of rounding that never count as a fault.
constexpr float kTolerance = 0.5f;
// What a caption keeps clear inside the control it sits on, on every side.
constexpr float kCaptionMargin = 4;
const Rect kCanvas{0, 0, kCanvasWidth, kCanvasHeight};

bool within(const Rect& inner, const Rect& outer, float slackY = 0) {
    return inner.x >= outer.x - kTolerance && inner.x + inner.width <= outer.x + outer.width + kTolerance &&
           inner.y >= outer.y - slackY - kTolerance &&
           inner.y + inner.height <= outer.y + outer.height + slackY + kTolerance;
}

Rect inset(const Rect& r, float by) {
    return {r.x + by, r.y + by, r.width - 2 * by, r.height - 2 * by};
}

template <class C> bool present(const C* c) {
    return c != nullptr && c->enabled;
}
template <class C> bool usable(const C* c) {
    return !present(c) || c->interactable;
}

// An object a finger acts on: it carries a control, and every control on it takes presses.
bool isControl(const SceneObject& o) {
    const bool any = present(o.get<Button>()) || present(o.get<Dropdown>()) || present(o.get<InputField>()) ||
                     present(o.get<Toggle>());
    return any && usable(o.get<Button>()) && usable(o.get<Dropdown>()) && usable(o.get<InputField>()) &&
           usable(o.get<Toggle>());
}

bool isInside(const SceneObject* inner, const SceneObject& outer) {
    for (const SceneObject* at = inner; at != nullptr; at = at->parent())
        if (at == &outer) return true;
    return false;
}

template <class C> bool enabledOn(const SceneObject& o) {
    return present(o.get<C>());
}

// Whether a press at a point can stop at the object: what the router's hit test takes.
bool catches(const SceneObject& o) {
    if (const auto* image = o.get<Image>(); present(image) && image->raycastTarget) return true;
    return enabledOn<Button>(o) || enabledOn<Dropdown>(o) || enabledOn<InputField>(o) ||
           enabledOn<Toggle>(o) || enabledOn<Slider>(o) || enabledOn<ScrollView>(o);
}

// An overlay that spans the canvas and takes every press that reaches it: a popup's dimmed
// backdrop, the closer behind an open side menu or pop-up, the loading screen, the date picker's
// clear backdrop. What lies under one waits until it closes.
bool isBackdrop(const SceneObject& o) {
    const Rect covered = o.worldRect().intersect(kCanvas);
    return catches(o) && covered.width >= kCanvasWidth - kTolerance && covered.height >= kCanvasHeight * 0.9f;
}

// The shown objects in drawing order (later ones over earlier ones), sorted out.
struct Shown {
    std::vector<SceneObject*> controls;
    std::vector<SceneObject*> labels;
    std::vector<SceneObject*> backdrops;
    std::vector<SceneObject*> opaque; // objects with a picture nothing shows through
    std::map<const SceneObject*, size_t> order;
};

void collect(SceneObject& parent, Shown& shown) {
    for (const auto& child : parent.children()) {
        if (!child->alive() || !child->activeSelf()) continue;
        shown.order[child.get()] = shown.order.size();
        if (isBackdrop(*child))
            shown.backdrops.push_back(child.get());
        else if (isControl(*child))
            shown.controls.push_back(child.get());
        if (const auto* image = child->get<Image>(); present(image) && image->color.a == 255)
            shown.opaque.push_back(child.get());
        if (const auto* label = child->get<Label>();
            present(label) && !label->text.empty() && label->color.a > 0)
            shown.labels.push_back(child.get());
        collect(*child, shown);
    }
}

bool drawnOver(const Shown& shown, const SceneObject& over, const SceneObject& control) {
    return shown.order.at(&over) > shown.order.at(&control) && !isInside(&control, over) &&
           !isInside(&over, control);
}

// Whether the control waits under an open modal layer: a backdrop drawn over it that covers the
// point where a finger presses it, or a picture nothing shows through that hides it whole (a panel
// shown over a screen's results).
bool outOfPlay(const Shown& shown, const SceneObject& control, Vec2 point) {
    for (const SceneObject* backdrop : shown.backdrops)
        if (drawnOver(shown, *backdrop, control) && backdrop->worldRect().contains(point)) return true;
    for (const SceneObject* panel : shown.opaque)
        if (drawnOver(shown, *panel, control) && within(control.worldRect(), panel->worldRect())) return true;
    return false;
}

ScrollView* scrollViewAbove(const SceneObject& o) {
    for (SceneObject* at = o.parent(); at != nullptr; at = at->parent())
        if (auto* view = at->get<ScrollView>(); present(view) && view->content) return view;
    return nullptr;
}

// Moves the content of the scroll view a control lies in so that the whole control shows in the
// view's part of the canvas, if any offset allows it. False when none does.
bool scrollFullyIntoView(const SceneObject& control, ScrollView& view) {
    const Rect viewport = ScriptDriver::placementOf(view.obj()).shown;
    const Rect r = control.worldRect();
    if (viewport.empty() || r.x < viewport.x - kTolerance ||
        r.x + r.width > viewport.x + viewport.width + kTolerance)
        return false;
    float& offset = view.content->position.y;
    // Content moved up by d shows the control at y + d.
    const float lowest = std::max(0.0f, offset + viewport.y - r.y);
    const float highest =
        std::min(view.maxOffsetY(), offset + viewport.y + viewport.height - (r.y + r.height));
    if (lowest > highest + kTolerance) return false;
    offset = std::clamp(offset, lowest, std::max(lowest, highest));
    return true;
}

void add(std::vector<std::string>& findings, std::string finding) {
    if (std::find(findings.begin(), findings.end(), finding) == findings.end())
        findings.push_back(std::move(finding));
}

// What a press at the control's visible centre reaches, when it is not the control: null when
// the press reaches the control, or when the control waits under a modal layer.
std::optional<std::string> coveringAt(const PointerRouter& router, const Shown& shown, SceneObject& control) {
    const Vec2 point = ScriptDriver::placementOf(control).shown.centre();
    if (outOfPlay(shown, control, point)) return std::nullopt;
    SceneObject* reached = router.pressTarget(point);
    if (reached != nullptr && (isInside(reached, control) || reached == PointerRouter::handlerOf(&control)))
        return std::nullopt;
    return reached ? reached->name : "nothing";
}

void checkControl(const PointerRouter& router, const Shown& shown, SceneObject& control,
                  std::vector<std::string>& findings) {
    ScrollView* view = scrollViewAbove(control);
    const float offset = view ? view->content->position.y : 0;
    const bool shows = view ? scrollFullyIntoView(control, *view)
                            : within(control.worldRect(), kCanvas) && !control.worldRect().empty();
    if (!shows || !ScriptDriver::placementOf(control).visible)
        add(findings, control.name + " off screen");
    else if (const auto covering = coveringAt(router, shown, control))
        add(findings, control.name + " covered by " + *covering);
    if (view) view->content->position.y = offset;
}

// The control a label captions: the nearest one at or above it.
const SceneObject* controlOf(const SceneObject& label) {
    for (const SceneObject* at = &label; at != nullptr; at = at->parent())
        if (isControl(*at)) return at;
    return nullptr;
}

// Whether the part of a control that a label's text reaches lies under a picture nothing shows
// through, drawn over the control and not over the label (a panel the label stands on).
bool hiddenUnder(const Shown& shown, const SceneObject& control, const SceneObject& label, const Rect& part) {
    for (const SceneObject* panel : shown.opaque)
        if (drawnOver(shown, *panel, control) && !drawnOver(shown, *panel, label) &&
            within(part, panel->worldRect()))
            return true;
    return false;
}

// A control whose area a label's text reaches into, when the label is no part of it: the text
// runs under or over that control.
void checkCrossing(const Shown& shown, const SceneObject& label, const Rect& lines,
                   std::vector<std::string>& findings) {
    const Rect ink = lines.intersect(ScriptDriver::placementOf(label).shown);
    if (ink.empty()) return;
    for (const SceneObject* control : shown.controls) {
        if (isInside(&label, *control) || isInside(control, label)) continue;
        const Rect area = ScriptDriver::placementOf(*control).shown;
        if (outOfPlay(shown, *control, area.centre()) || outOfPlay(shown, label, ink.centre())) continue;
        const Rect common = ink.intersect(area);
        if (common.width > kTolerance && common.height > kTolerance &&
            !hiddenUnder(shown, *control, label, common))
            add(findings, label.name + " text crosses " + control->name);
    }
}

void checkLabel(const Shown& shown, const SceneObject& object, std::vector<std::string>& findings) {
    const Renderer::PlacedText placed = Renderer::placeLabel(object, *object.get<Label>());
    if (placed.lines.empty()) return;
    checkCrossing(shown, object, placed.lines, findings);
    // A label laid over a control captions it and stays inside it too; one placed beside the
    // control (a caption under a tile) only keeps to its own box.
    const SceneObject* control = controlOf(object);
    const bool onControl = control && !object.worldRect().intersect(control->worldRect()).empty();
    if (!within(placed.lines, object.worldRect(), placed.spareLeading) ||
        (onControl && !within(placed.lines, control->worldRect(), placed.spareLeading))) {
        add(findings, object.name + " text past its box");
        return; // a text past its box is cut there too
    }
    if (onControl && object.parent() == control &&
        !within(placed.lines, inset(control->worldRect(), kCaptionMargin), placed.spareLeading))
        add(findings, object.name + " text at the edge of " + control->name);
    if (placed.cut) add(findings, object.name + " text cut");
}
} // namespace

std::vector<std::string> layoutFindings(Engine& engine) {
    Shown shown;
    for (SceneObject* root : {&engine.root(), &engine.keptRoot()})
        if (root->activeSelf()) collect(*root, shown);
    std::vector<std::string> findings;
    const PointerRouter router(engine);
    int option = -1;
    const bool listOpen = router.openListAt({0, 0}, option) != nullptr;
    if (!listOpen)
        for (SceneObject* control : shown.controls)
            checkControl(router, shown, *control, findings);
    for (const SceneObject* label : shown.labels)
        checkLabel(shown, *label, findings);
    return findings;
}
