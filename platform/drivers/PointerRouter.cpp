/*
 * Turns pointer, wheel and key input into calls on scene components. The public methods update the
 * engine's input state where needed and queue the rest, so down, move and up run when the engine
 * works through its queue. down creates a Press for a pointer and button, move turns it into a
 * drag once it has gone far enough, and up removes it and decides whether it was a click. Open
 * drop-down lists take a press before the scene does. A Press holds weak pointers, so an object
 * destroyed in the meantime gets nothing more.
 */
#include "platform/drivers/PointerRouter.h"

#include "platform/controls/Button.h"
#include "platform/controls/Dropdown.h"
#include "platform/controls/Image.h"
#include "platform/controls/InputField.h"
#include "platform/controls/Label.h"
#include "platform/controls/ScrollView.h"
#include "platform/controls/Slider.h"
#include "platform/controls/Toggle.h"
#include "platform/engine/Engine.h"
#include "platform/engine/LayoutGroup.h"
#include "platform/engine/PointerEvent.h"
#include "platform/renderer/Renderer.h"

#include <algorithm>
#include <cmath>

namespace {
// Looks at the object's own state only. The searches below skip the whole subtree of a child that
// fails this, so they need not ask about ancestors again.
bool visible(const SceneObject& o) {
    return o.alive() && o.activeSelf();
}

template <class T> T* enabledComponent(const SceneObject& o) {
    T* c = o.get<T>();
    return c && c->enabled ? c : nullptr;
}

// An object that fails this lets the pointer through to what lies behind it. A picture with
// raycastTarget off does not keep a control on the same object from catching.
bool catches(const SceneObject& o) {
    if (const auto* image = enabledComponent<Image>(o); image && image->raycastTarget) return true;
    return enabledComponent<Button>(o) || enabledComponent<Dropdown>(o) || enabledComponent<InputField>(o) ||
           enabledComponent<Toggle>(o) || enabledComponent<Slider>(o) || enabledComponent<ScrollView>(o);
}

// Children are drawn over their parent and later siblings over earlier ones, so the search runs
// backwards and looks inside an object before at the object itself.
SceneObject* hitIn(const SceneObject& parent, Vec2 at, const Rect& clip) {
    const auto& children = parent.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        SceneObject& child = **it;
        if (!visible(child)) continue;
        const Rect rect = child.worldRect();
        // Only a scroll view narrows the clip; elsewhere a child can be hit even where it sticks
        // out of its parent.
        const Rect inner = enabledComponent<ScrollView>(child) ? clip.intersect(rect) : clip;
        if (inner.contains(at))
            if (SceneObject* found = hitIn(child, at, inner)) return found;
        if (clip.contains(at) && rect.contains(at) && catches(child)) return &child;
    }
    return nullptr;
}

// Components that do not make an object a handler: handlerOf climbs past objects that hold nothing
// else.
bool onlyDrawing(const Component& c) {
    return dynamic_cast<const Image*>(&c) || dynamic_cast<const Label*>(&c) ||
           dynamic_cast<const LayoutGroup*>(&c);
}

SceneObject* scrollViewOf(SceneObject* o) {
    for (SceneObject* at = o; at != nullptr; at = at->parent())
        if (enabledComponent<ScrollView>(*at)) return at;
    return nullptr;
}

// Calls each on the enabled, live components of an object that is still active. The list is copied
// because a handler may add or remove components during the loop, and every component is checked
// just before its turn because an earlier handler may have disabled it.
template <class Deliver> void deliver(const std::weak_ptr<SceneObject>& weak, Deliver&& each) {
    auto o = weak.lock();
    if (!o || !o->alive() || !o->activeInHierarchy()) return;
    for (const auto& c : std::vector(o->components()))
        if (c->enabled && c->alive()) each(*c);
}

std::weak_ptr<SceneObject> weakOf(SceneObject* o) {
    return o ? o->weak_from_this() : std::weak_ptr<SceneObject>();
}

// Adds a parent before its children and earlier siblings before later ones, which is drawing
// order, so the topmost list ends up last. An expanded drop-down without options does not count as
// open.
void collectOpenLists(const SceneObject& parent, std::vector<SceneObject*>& out) {
    for (const auto& c : parent.children()) {
        if (!visible(*c)) continue;
        if (const auto* d = enabledComponent<Dropdown>(*c); d && d->expanded && !d->options().empty())
            out.push_back(c.get());
        collectOpenLists(*c, out);
    }
}
} // namespace

PointerRouter::PointerRouter(Engine& engine) : engine_(engine) {}

// Finds the nearest object, starting with the hit one, that has more than drawing components: a
// press on a Label inside a Button goes to the Button. Disabled components count too. If no
// ancestor qualifies, the hit object itself is the answer.
SceneObject* PointerRouter::handlerOf(SceneObject* hit) {
    for (SceneObject* at = hit; at != nullptr; at = at->parent())
        for (const auto& c : at->components())
            if (!onlyDrawing(*c)) return at;
    return hit;
}

SceneObject* PointerRouter::hit(Vec2 at) const {
    const Rect canvas{0, 0, kCanvasWidth, kCanvasHeight};
    // The kept root is searched first, so its objects win over those of the other root.
    if (visible(engine_.keptRoot()))
        if (SceneObject* found = hitIn(engine_.keptRoot(), at, canvas)) return found;
    return visible(engine_.root()) ? hitIn(engine_.root(), at, canvas) : nullptr;
}

// Tells where a press would go without performing it. An open list is the answer even for a point
// beside it, because it takes that press as well.
SceneObject* PointerRouter::pressTarget(Vec2 at) const {
    int option = -1;
    if (SceneObject* list = openListAt(at, option)) return list;
    SceneObject* under = hit(at);
    return under ? handlerOf(under) : nullptr;
}

std::vector<SceneObject*> PointerRouter::openLists() const {
    std::vector<SceneObject*> lists;
    collectOpenLists(engine_.root(), lists);
    // Added last to match hit(), which tries the kept root first; the back of the vector is thus
    // the topmost list.
    collectOpenLists(engine_.keptRoot(), lists);
    return lists;
}

void PointerRouter::pointerDown(Vec2 at, int pointerId, PointerButton button) {
    // Only the primary button acts as a finger; a press of another button is still queued under
    // its own key.
    if (button == PointerButton::Primary) {
        engine_.input().fingerDown(pointerId, at);
        lastPositions_[pointerId] = at;
    }
    // The closure copies the position and key but refers to this router, which must therefore
    // still exist when the queue runs.
    engine_.queueInput([this, at, key = PressKey{pointerId, button}] { down(at, key); });
}

void PointerRouter::pointerMove(Vec2 at, int pointerId) {
    // A last position exists only while the primary button is held, so a hovering pointer moves no
    // finger.
    if (auto last = lastPositions_.find(pointerId); last != lastPositions_.end()) {
        // Just the horizontal step is passed on: from x 100 to 130 it is 30.
        engine_.input().movePointer(at.x - last->second.x);
        engine_.input().fingerMove(pointerId, at);
        last->second = at;
    }
    engine_.queueInput([this, at, pointerId] { move(at, pointerId); });
}

void PointerRouter::pointerUp(Vec2 at, int pointerId, PointerButton button) {
    if (auto last = lastPositions_.find(pointerId);
        button == PointerButton::Primary && last != lastPositions_.end()) {
        engine_.input().movePointer(at.x - last->second.x);
        engine_.input().fingerUp(pointerId, at);
        lastPositions_.erase(last);
    }
    engine_.queueInput([this, at, key = PressKey{pointerId, button}] { up(at, key); });
}

// Chooses the list that takes a press at this point. option is the row hit, or -1 when the point
// lies on the drop-down itself or beside every list; in the last case the topmost list is
// returned. Null means that no list is open.
SceneObject* PointerRouter::openListAt(Vec2 at, int& option) const {
    option = -1;
    const auto lists = openLists();
    for (auto it = lists.rbegin(); it != lists.rend(); ++it) {
        option = optionAt(**it, *(*it)->get<Dropdown>(), at);
        if (option >= 0 || (*it)->worldRect().contains(at)) return *it;
    }
    return lists.empty() ? nullptr : lists.back();
}

// Returns true whenever a list is open, which makes down leave the scene alone.
bool PointerRouter::pressOpenList(Vec2 at, Press& press) {
    int option = -1;
    SceneObject* list = openListAt(at, option);
    if (list == nullptr) return false;
    if (option >= 0) {
        // Nothing is chosen yet: up applies the row if the release still lies on it. No target is
        // set, so the drop-down gets no pointer-down, pointer-up or click from this press.
        press.list = weakOf(list);
        press.dragTarget = press.list; // a drag inside the open list scrolls it
        press.option = option;
    } else if (list->worldRect().contains(at)) {
        press.target = weakOf(list); // a tap on the open drop-down itself closes it through its own click
    } else {
        for (SceneObject* o : openLists())
            o->get<Dropdown>()->expanded = false; // a tap beside an open list only closes it
    }
    return true;
}

void PointerRouter::releaseFocus(const SceneObject* keep) {
    SceneObject* focused = engine_.focused();
    if (focused == nullptr || focused == keep) return;
    // The focus is cleared before endEdit, so whatever that call sets off finds it already
    // released and can set a new one.
    engine_.setFocus(nullptr);
    if (auto* field = focused->get<InputField>()) field->endEdit();
}

// Counts presses in quick succession for each button, whatever the pointer id. Each press is
// compared with the one just before it, not with the first of the run; one that comes too late or
// too far away starts again at 1.
int PointerRouter::countClick(Vec2 at, PointerButton button) {
    LastPress& last = lastPress_[button];
    const double now = engine_.time();
    // The tiny margin lets an interval of exactly kDoubleTapSeconds pass despite rounding.
    const bool again = now - last.time <= kDoubleTapSeconds + 1e-9 &&
                       std::hypot(at.x - last.at.x, at.y - last.at.y) <= kDoubleTapDistance;
    last = {now, at, again ? last.count + 1 : 1};
    return last.count;
}

PointerEvent PointerRouter::eventOf(const Press& press, PressKey key, Vec2 at, Vec2 delta) const {
    PointerEvent e;
    e.position = at;
    e.delta = delta;
    e.pointerId = key.first;
    e.button = key.second;
    e.clickCount = press.clickCount;
    return e;
}

void PointerRouter::down(Vec2 at, PressKey key) {
    Press press;
    press.start = press.last = at;
    press.clickCount = countClick(at, key.second);
    if (!pressOpenList(at, press)) {
        SceneObject* under = hit(at);
        SceneObject* target = under ? handlerOf(under) : nullptr;
        // The field edited so far finishes before the new target hears of the press. Pressing the
        // focused object itself keeps its focus.
        releaseFocus(target);
        press.target = weakOf(target);
        SceneObject* scroll = scrollViewOf(under);
        // Inside a scroll view drags go to that view, even if the press began on a button in it;
        // otherwise the target gets them.
        press.dragTarget = weakOf(scroll ? scroll : target);
        deliver(press.target, [&](Component& c) { c.onPointerDown(eventOf(press, key, at, {})); });
    }
    // Stored even when the press only closed a list. Such a press has no target, so the later move
    // and up deliver nothing.
    presses_[key] = press;
}

void PointerRouter::move(Vec2 at, int pointerId) {
    for (auto& entry : presses_) {
        // Named copies: lambdas below may not capture structured bindings on every compiler.
        const PressKey& key = entry.first;
        Press& press = entry.second;
        // One pointer may hold several buttons, each with its own Press, so the loop goes on after
        // a match.
        if (key.first != pointerId) continue;
        Vec2 delta{at.x - press.last.x, at.y - press.last.y};
        press.last = at;
        if (!press.dragging && std::hypot(at.x - press.start.x, at.y - press.start.y) > kDragThreshold &&
            !press.dragTarget.expired()) {
            // Once the press becomes a drag, what it drags follows the finger from where it went down.
            press.dragging = true;
            // Small moves before the threshold are made up for here: down at x 100, last seen at
            // 104, now past the threshold at 120 gives a delta of 20, not 16.
            delta = {at.x - press.start.x, at.y - press.start.y};
        }
        if (press.dragging)
            deliver(press.dragTarget, [&](Component& c) { c.onDrag(eventOf(press, key, at, delta)); });
    }
}

void PointerRouter::up(Vec2 at, PressKey key) {
    auto found = presses_.find(key);
    // A release without a known press is ignored.
    if (found == presses_.end()) return;
    const Press press = found->second;
    // Removed before any handler runs, so the handlers find the press already over.
    presses_.erase(found);
    // A press that began on a row of an open list. The row is chosen only if there was no drag and
    // the release is on the same row; otherwise the list stays open.
    if (auto list = press.list.lock()) {
        auto* dropdown = list->get<Dropdown>();
        if (dropdown && list->alive() && !press.dragging && optionAt(*list, *dropdown, at) == press.option) {
            // Closed first, so whatever setValue sets off finds the list already shut.
            dropdown->expanded = false;
            dropdown->setValue(press.option);
        }
        return;
    }
    const PointerEvent event = eventOf(press, key, at, {at.x - press.last.x, at.y - press.last.y});
    deliver(press.target, [&](Component& c) { c.onPointerUp(event); });
    // Searched again after onPointerUp, whose handlers may have moved or hidden objects. A click
    // needs the release to reach the same handler as the press.
    SceneObject* under = hit(at);
    const auto target = press.target.lock();
    if (!press.dragging && target && under && handlerOf(under) == target.get())
        deliver(press.target, [&](Component& c) { c.onPointerClick(event); });
}
// Takes the row rectangles from the renderer instead of working them out again. Rows with an empty
// rectangle are passed over, and -1 means that no row is at this point.
int PointerRouter::optionAt(const SceneObject& list, const Dropdown& dropdown, Vec2 at) {
    for (int i = 0; i < static_cast<int>(dropdown.options().size()); ++i)
        if (const Rect row = Renderer::optionRect(list, dropdown, i); !row.empty() && row.contains(at))
            return i;
    return -1;
}

// Stricter than openListAt: the point must be on a row, so turning the wheel beside an open list
// scrolls the view found there.
Dropdown* PointerRouter::openListUnder(Vec2 at) const {
    const auto lists = openLists();
    for (auto it = lists.rbegin(); it != lists.rend(); ++it)
        if (auto* dropdown = (*it)->get<Dropdown>(); optionAt(**it, *dropdown, at) >= 0) return dropdown;
    return nullptr;
}

// Only the topmost open list gets the key; false when none is open.
bool PointerRouter::scrollOpenListByKey(const std::string& name) {
    const auto lists = openLists();
    return !lists.empty() && lists.back()->get<Dropdown>()->scrollListByKey(name);
}

void PointerRouter::wheel(Vec2 at, float notches) {
    engine_.queueInput([this, at, notches] {
        // An open list under the pointer goes before any scroll view. The sign is flipped, so
        // positive notches scroll by a negative amount.
        if (Dropdown* list = openListUnder(at)) return list->scrollList(-notches * kWheelStep);
        if (SceneObject* scroll = scrollViewOf(hit(at)))
            if (auto* view = scroll->get<ScrollView>()) view->scrollBy(0, -notches * kWheelStep);
    });
}

void PointerRouter::typeText(std::string text) {
    engine_.queueInput([this, text = std::move(text)] {
        // Looked up when the closure runs, not when the text arrives, so a focus change handled in
        // between counts.
        SceneObject* focused = engine_.focused();
        auto* field = focused ? focused->get<InputField>() : nullptr;
        if (field && field->interactable) field->type(text);
    });
}

void PointerRouter::key(std::string name) {
    engine_.input().pressKey(name);
    // Any key is offered to an open list; only backspace and return go on to the focused field.
    engine_.queueInput([this, name] { scrollOpenListByKey(name); });
    if (name != "backspace" && name != "return") return;
    engine_.queueInput([this, name] {
        SceneObject* focused = engine_.focused();
        auto* field = focused ? focused->get<InputField>() : nullptr;
        if (field == nullptr || !field->interactable) return;
        if (name == "backspace") return field->backspace();
        // Return ends the editing, releasing the focus before endEdit as releaseFocus does.
        engine_.setFocus(nullptr);
        field->endEdit();
    });
}
