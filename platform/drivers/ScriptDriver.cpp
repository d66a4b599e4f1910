// Sections, in order:
//   helpers: a command's words, quoted texts and numbers; object paths; an open list's shown rows
//   frames and waits: the driver's frame, the settled shot, the until- waits on real time
//   finding objects: the objects a name or path names, their placement, the point a press reaches
//   gestures: taps, typing, choices, drags, held fingers, scrolls and keys, as a finger makes them
//   direct actions: presses, choices and typing handed to the controls past the pointer routing
//   reading the screen: frame times, texts, options, popups and the object tree
//   commands: one command line read and answered
//   the command stream: a script's lines run in turn
#include "platform/drivers/ScriptDriver.h"

#include "platform/controls/Button.h"
#include "platform/controls/Dropdown.h"
#include "platform/controls/Image.h"
#include "platform/controls/InputField.h"
#include "platform/controls/Label.h"
#include "platform/controls/ScrollView.h"
#include "platform/controls/Slider.h"
#include "platform/controls/Toggle.h"
#include "platform/core/Numbers.h"
#include "platform/core/Utf8.h"
#include "platform/engine/Engine.h"
#include "platform/engine/PointerEvent.h"
#include "platform/engine/Ref.h"
#include "platform/pictures/PictureCache.h"
#include "platform/renderer/Renderer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <thread>

// ---- helpers -------------------------------------------------------------------------------

namespace {
// The separator goes before each part but the first, so {"a", "b"} gives "a | b" and an empty list
// gives an empty string.
std::string join(const std::vector<std::string>& parts, const char* separator = " | ") {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i)
        out += (i ? separator : "") + parts[i];
    return out;
}

// Takes a trailing number off an until- command's text as its time limit.
double takeLimit(std::string& text) {
    // The last word is tried as a number of seconds: "Main 5" leaves "Main" and returns 5, while
    // "Main" alone stays whole and gets the default of 30. A wanted text that itself ends in a
    // number needs a limit after it: "Level 3 10" waits ten seconds for "Level 3".
    const size_t blank = text.rfind(' ');
    const std::string last = blank == std::string::npos ? text : text.substr(blank + 1);
    // A text ending in a blank has an empty last word, which must not pass for a limit whatever
    // the parser makes of it.
    if (auto limit = Numbers::parseDouble(last); limit && !last.empty()) {
        text = blank == std::string::npos ? "" : text.substr(0, blank);
        return *limit;
    }
    return 30;
}

// Looks at the object's own components and not at its children, in a fixed order, so an object
// with a button and a picture reads "button,image".
std::string kinds(const SceneObject& o) {
    std::string k;
    auto add = [&](bool has, const char* name) {
        if (has) k += (k.empty() ? "" : ",") + std::string(name);
    };
    add(o.get<Button>(), "button");
    add(o.get<Dropdown>(), "dropdown");
    add(o.get<InputField>(), "input");
    add(o.get<Toggle>(), "toggle");
    add(o.get<Slider>(), "slider");
    add(o.get<Label>(), "label");
    add(o.get<Image>(), "image");
    add(o.get<ScrollView>(), "scroll");
    return k;
}

// Takes the first word off a command's text: up to the next blank, or a double-quoted stretch
// that may hold blanks (the quotes are dropped).
std::string takeWord(std::string& rest) {
    // Quotes may open in the middle of a word: List>>"Row 2" 5 returns List>>Row 2 and leaves 5.
    // An unclosed quote takes the whole rest of the line. A text that starts with a blank yields
    // an empty word.
    std::string word;
    size_t i = 0;
    bool quoted = false;
    for (; i < rest.size(); ++i) {
        const char c = rest[i];
        if (c == '"') {
            quoted = !quoted;
            continue;
        }
        if (c == ' ' && !quoted) break;
        word += c;
    }
    // Skipping the whole run of blanks lets the next call start right at its word, and makes an
    // empty rest mean that no words are left.
    while (i < rest.size() && rest[i] == ' ')
        ++i;
    rest = rest.substr(i);
    return word;
}

// A text argument: the rest of the line, without surrounding double quotes.
std::string unquote(const std::string& text) {
    // The size check keeps a single quote character from counting as both the opening and the
    // closing one. Quotes inside the text stay.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') return text.substr(1, text.size() - 2);
    return text;
}

// Nullopt stands for an empty word as well as for one that is no number, so callers need no check
// of their own.
std::optional<float> number(const std::string& word) {
    const auto value = Numbers::parseDouble(word);
    if (!value || word.empty()) return std::nullopt;
    return static_cast<float>(*value);
}

// "Menu>>List>>#2" gives "Menu", "List" and "#2". There is at least one segment in every result,
// which is why resolve may read segments[0] without a check.
std::vector<std::string> pathSegments(const std::string& path) {
    std::vector<std::string> segments;
    size_t from = 0;
    for (size_t at; (at = path.find(">>", from)) != std::string::npos; from = at + 2)
        segments.push_back(path.substr(from, at - from));
    segments.push_back(path.substr(from));
    return segments;
}

// Testing the object's own flag is enough here: the search comes down from the root one child at a
// time, so an inactive parent has already cut off what lies below it.
bool usable(const SceneObject& o, bool activeOnly) {
    return o.alive() && (!activeOnly || o.activeSelf());
}

// The `n`-th active child of an object, counted from 1.
SceneObject* activeChild(const SceneObject& parent, long n) {
    // The countdown moves on for active children alone, because the && stops before --n for the
    // others. With children A, B (inactive) and C, the second is C. This also holds in the pass
    // that accepts inactive objects.
    for (const auto& c : parent.children())
        if (usable(*c, true) && --n == 0) return c.get();
    return nullptr;
}

// Declared ahead because resolve and resolveNamed call each other: one settles a segment, the
// other searches the tree for it and hands the remaining segments back.
void resolve(const SceneObject& scope, const std::vector<std::string>& segments, size_t index,
             bool activeOnly, std::vector<SceneObject*>& found);

// Objects named `name` under `scope`, in tree order; on each match the rest of the path is tried.
void resolveNamed(const SceneObject& scope, const std::string& name, const std::vector<std::string>& segments,
                  size_t index, bool activeOnly, std::vector<SceneObject*>& found) {
    // The search goes on below a match as well, so nested objects of the same name are found too.
    // The same object can therefore be added twice: for "A>>B" in a tree A > A > B, B is reached
    // from the outer and from the inner A. findAll removes such repeats.
    for (const auto& c : scope.children()) {
        if (!usable(*c, activeOnly)) continue;
        if (c->name == name) {
            if (index + 1 == segments.size())
                found.push_back(c.get());
            else
                resolve(*c, segments, index + 1, activeOnly, found);
        }
        resolveNamed(*c, name, segments, index, activeOnly, found);
    }
}

// Every object the path names from `scope`, in tree order.
void resolve(const SceneObject& scope, const std::vector<std::string>& segments, size_t index,
             bool activeOnly, std::vector<SceneObject*>& found) {
    // A "#n" segment with n above zero picks a direct child of the scope, while a name matches at
    // any depth below it. When there is no n-th child the route ends here and is not retried as a
    // name; "#0" or "#abc" is searched for as a plain name.
    const std::string& segment = segments[index];
    if (segment.size() > 1 && segment[0] == '#')
        if (const auto n = Numbers::parseInt(segment.substr(1)); n && *n > 0) {
            SceneObject* child = activeChild(scope, *n);
            if (child != nullptr && index + 1 == segments.size()) found.push_back(child);
            if (child != nullptr && index + 1 < segments.size())
                resolve(*child, segments, index + 1, activeOnly, found);
            return;
        }
    resolveNamed(scope, segment, segments, index, activeOnly, found);
}

// An object counts as inside itself, and a null inner object is inside nothing.
bool isInside(const SceneObject* inner, const SceneObject& outer) {
    for (const SceneObject* at = inner; at != nullptr; at = at->parent())
        if (at == &outer) return true;
    return false;
}

// Whether the controls on an object let a finger act on them.
bool controlsInteractable(const SceneObject& o) {
    // A control the object lacks does not stand in the way, so a plain picture or label passes.
    // Each control that is present must be both enabled and interactable.
    auto usableControl = [](const auto* c) { return c == nullptr || (c->enabled && c->interactable); };
    return usableControl(o.get<Button>()) && usableControl(o.get<Dropdown>()) &&
           usableControl(o.get<InputField>()) && usableControl(o.get<Toggle>());
}

std::string formatRect(const Rect& r) {
    return Numbers::formatGeneral(r.x) + " " + Numbers::formatGeneral(r.y) + " " +
           Numbers::formatGeneral(r.width) + " " + Numbers::formatGeneral(r.height);
}

std::string milliseconds(double ms) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", ms);
    return text;
}

// Returning b for an empty a lets a caller start from a default Rect without stretching the result
// to that rectangle's position. Uniting {10, 20, 30, 10} with {10, 30, 30, 10} gives {10, 20, 30,
// 20}. An empty b is not caught, so callers pass rows that show.
Rect unite(const Rect& a, const Rect& b) {
    if (a.empty()) return b;
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const float x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

// The options of an open drop-down that show on the canvas: the area they cover, the first and
// the last of them, and the height of a whole row.
struct ShownOptions {
    Rect area;
    // Both stay -1 while no option shows.
    int first = -1, last = -1;
    float rowHeight = 0;
};

// A row partly off the canvas comes back shorter, and one wholly off it comes back empty; callers
// tell the cases apart by its height.
Rect shownOption(const SceneObject& o, const Dropdown& dropdown, int index) {
    return Renderer::optionRect(o, dropdown, index).intersect({0, 0, kCanvasWidth, kCanvasHeight});
}

// The tallest shown row is taken as the height of a whole one, since the rows at the edges may be
// cut: shown heights of 12, 40, 40 and 25 give 40.
ShownOptions shownOptions(const SceneObject& o, const Dropdown& dropdown) {
    ShownOptions shown;
    for (int i = 0; i < static_cast<int>(dropdown.options().size()); ++i) {
        const Rect row = shownOption(o, dropdown, i);
        if (row.empty()) continue;
        shown.area = unite(shown.area, row);
        if (shown.first < 0) shown.first = i;
        shown.last = i;
        shown.rowHeight = std::max(shown.rowHeight, row.height);
    }
    return shown;
}
// The search starts at the parent, so a scroll view is not its own answer, and views that are
// switched off are passed over.
SceneObject* scrollViewAbove(const SceneObject& o) {
    for (SceneObject* view = o.parent(); view != nullptr; view = view->parent())
        if (const auto* scroll = view->get<ScrollView>(); scroll && scroll->enabled) return view;
    return nullptr;
}
} // namespace

// ---- frames and waits ----------------------------------------------------------------------

ScriptDriver::ScriptDriver(Engine& engine) : engine_(engine), router_(engine) {}

// Every gesture, wait and direct action moves the engine on through here, so the hooks run around
// each step. The time kept is that of the engine's step alone, without the hooks, and it piles up
// until frameStats takes it.
void ScriptDriver::frame() {
    if (beforeFrame) beforeFrame();
    const auto begin = std::chrono::steady_clock::now();
    engine_.step();
    stepMilliseconds_.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
    if (afterFrame) afterFrame();
}

// Pictures the draw asks for (one whose pixels were given back) show in the window a frame later;
// the shot hands them over and draws again, so that it shows that frame.
bool ScriptDriver::settledShot(const std::string& file) {
    // The second drawing goes to the same file, and its result is the one returned. The caller
    // checks beforehand that shot is set.
    if (!shot(file)) return false;
    if (!PictureCache::decoding()) return true;
    PictureCache::deliver();
    return shot(file);
}

// Returning false lets a failing method end with "return fail(...)". The text is kept until the
// next failure, so error_ means something just after a call that returned false.
bool ScriptDriver::fail(std::string why) {
    error_ = std::move(why);
    return false;
}

void ScriptDriver::frames(int count) {
    for (int i = 0; i < count && !engine_.quitRequested(); ++i)
        frame();
}

// Measures the engine's time, not the clock. The small tolerance keeps a floating-point remainder,
// such as 0.9999999999 instead of 1, from costing one more frame.
void ScriptDriver::wait(double engineSeconds) {
    const double until = engine_.time() + engineSeconds;
    while (engine_.time() < until - 1e-9 && !engine_.quitRequested())
        frame();
}

// The condition is tested before the first frame and before the deadline, so one that already
// holds costs no frame and one met by the last frame still counts. The limit is in real time,
// because the things waited for may come from disk or network. A quitting engine ends the wait as
// a failure.
bool ScriptDriver::until(const std::function<bool()>& condition, double realSeconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    long spins = 0;
    while (!condition()) {
        if (engine_.quitRequested() || std::chrono::steady_clock::now() > deadline) return false;
        frame();
        // Past the first frames, give network and disk work real time to arrive.
        if (++spins > 120) std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return true;
}

bool ScriptDriver::untilScreen(const std::string& name, double realSeconds) {
    return until([&] { return engine_.activeScreen() == name; }, realSeconds);
}

// The name is looked up again on each round, so the wait may begin before the object exists.
bool ScriptDriver::untilText(const std::string& name, const std::string& wanted, double realSeconds) {
    return until([&] { return text(name) == wanted; }, realSeconds);
}

bool ScriptDriver::untilOption(const std::string& name, const std::string& option, double realSeconds) {
    return until(
        [&] {
            for (const auto& o : options(name))
                if (o == option) return true;
            return false;
        },
        realSeconds);
}

bool ScriptDriver::untilPopup(const std::string& wanted, double realSeconds) {
    return until(
        [&] {
            for (const auto& p : popups())
                if (p == wanted) return true;
            return false;
        },
        realSeconds);
}

// ---- finding objects -----------------------------------------------------------------------

std::vector<SceneObject*> ScriptDriver::findAll(const std::string& path) const {
    // Active objects win: the whole search runs over both roots with inactive ones left out, and
    // inactive ones are let in when that finds nothing. Callers can thus still name a hidden
    // object, for instance to report that it is not interactable.
    std::vector<SceneObject*> found;
    if (path.empty()) return found;
    const auto segments = pathSegments(path);
    for (bool activeOnly : {true, false}) {
        for (SceneObject* scope : {&engine_.root(), &engine_.keptRoot()})
            resolve(*scope, segments, 0, activeOnly, found);
        if (!found.empty()) break;
    }
    // A path may name one object through several routes.
    std::vector<SceneObject*> unique;
    // Repeats are dropped while the order stays, since find and pick take the front of the list as
    // the first match.
    for (SceneObject* o : found)
        if (std::find(unique.begin(), unique.end(), o) == unique.end()) unique.push_back(o);
    return unique;
}

SceneObject* ScriptDriver::find(const std::string& path) const {
    const auto all = findAll(path);
    return all.empty() ? nullptr : all.front();
}

ScriptDriver::Placement ScriptDriver::placementOf(const SceneObject& object) {
    // The shown part is the object's rectangle cut by the canvas and by each enabled scroll view
    // above it. A row from y 90 to 130 in a view that ends at 100 keeps a shown height of 10.
    Placement p;
    p.rect = object.worldRect();
    p.shown = p.rect.intersect({0, 0, kCanvasWidth, kCanvasHeight});
    for (const SceneObject* at = object.parent(); at != nullptr; at = at->parent())
        if (const auto* view = at->get<ScrollView>(); view && view->enabled)
            p.shown = p.shown.intersect(at->worldRect());
    p.visible = object.activeInHierarchy() && !p.shown.empty();
    // An inactive object may still have a rectangle on the canvas; clearing the shown part keeps
    // callers from aiming at it. The full rectangle stays for reporting.
    if (!p.visible) p.shown = {};
    return p;
}

std::optional<ScriptDriver::Placement> ScriptDriver::placement(const std::string& name) const {
    SceneObject* target = find(name);
    if (target == nullptr) return std::nullopt;
    return placementOf(*target);
}

// Names the object that would receive the press, which may be a parent of the picture under the
// point or an open drop-down.
std::string ScriptDriver::at(Vec2 point) const {
    SceneObject* reached = router_.pressTarget(point);
    return reached ? reached->name : "none";
}

// Decides whether a finger could reach the target now, and where. The first check that fails sets
// error_, and the comma expression then turns that into nullopt. Both the target and its handler
// must be interactable, so a label on a disabled button is refused as well.
std::optional<Vec2> ScriptDriver::pressPointOf(SceneObject& target, const std::string& name) {
    SceneObject* handler = PointerRouter::handlerOf(&target);
    if (!target.activeInHierarchy() || !controlsInteractable(target) || !controlsInteractable(*handler))
        return fail(name + " is not interactable"), std::nullopt;
    const Placement p = placementOf(target);
    if (!p.visible) return fail(name + " is off screen"), std::nullopt;
    // The middle of the shown part is used, not that of the whole object: a row 40 high with its
    // top 10 units in view is pressed 5 units below its top edge.
    const Vec2 point = p.shown.centre();
    SceneObject* reached = router_.pressTarget(point);
    if (reached == nullptr) return fail(name + " is not interactable"), std::nullopt;
    // A press reaches an object when it goes to the object, to something inside it, or to the
    // object that handles the presses that hit it.
    if (!isInside(reached, target) && reached != handler)
        return fail(name + " is covered by " + reached->name), std::nullopt;
    return point;
}

// Several objects may share a name, so the first one that can be pressed now is taken. If none
// can, and scrollsIntoView is set, those in scroll views are dragged into view, which runs frames.
// If that fails too, the first match is returned all the same, so that the caller can report what
// is wrong with it. Null means that no object has the name, and error_ is then set.
SceneObject* ScriptDriver::pick(const std::string& name) {
    const auto all = findAll(name);
    for (SceneObject* candidate : all)
        if (pressPointOf(*candidate, name)) return candidate;
    if (scrollsIntoView)
        for (SceneObject* candidate : all)
            if (candidate->activeInHierarchy() && scrollViewAbove(*candidate) &&
                scrollIntoViewOf(*candidate) && pressPointOf(*candidate, name))
                return candidate;
    if (all.empty()) fail("no object " + name);
    return all.empty() ? nullptr : all.front();
}

// ---- gestures ------------------------------------------------------------------------------

bool ScriptDriver::tapObject(SceneObject& target, const std::string& name, PointerButton button) {
    // The point is worked out anew here, because frames may have passed since the object was
    // picked.
    const auto point = pressPointOf(target, name);
    if (!point) return false;
    pressAndLift(*point, button);
    return true;
}

// Router calls queue their work, so the frame in between makes the engine handle the press in one
// step and the lift in the next. Without it both would fall into the same step.
void ScriptDriver::pressAndLift(Vec2 point, PointerButton button) {
    router_.pointerDown(point, kFinger, button);
    frame();
    router_.pointerUp(point, kFinger, button);
    frame();
}

bool ScriptDriver::tap(const std::string& name, PointerButton button) {
    SceneObject* target = pick(name);
    return target && tapObject(*target, name, button);
}

// Presses whatever lies at the point, with no check that anything is there.
void ScriptDriver::tapAt(Vec2 point) {
    pressAndLift(point, PointerButton::Primary);
}

bool ScriptDriver::doubleTap(const std::string& name) {
    SceneObject* target = pick(name);
    if (target == nullptr) return false;
    // The first tap runs two frames in which the object may be destroyed, so the second goes
    // through a reference that notices this. The router counts a double click if the second press
    // comes within kDoubleTapSeconds and kDoubleTapDistance of the first.
    Ref<SceneObject> ref(target);
    return tapObject(*target, name, PointerButton::Primary) && ref &&
           tapObject(*ref, name, PointerButton::Primary);
}

bool ScriptDriver::type(const std::string& name, const std::string& typed) {
    SceneObject* target = pick(name);
    if (target == nullptr) return false;
    auto* field =
        target->get<InputField>() ? target->get<InputField>() : target->getInChildren<InputField>(true);
    // These checks come before the tap to give the exact reason. They are reached even for a field
    // that cannot be pressed, since pick returns the first match in that case too.
    if (field == nullptr) return fail(name + " is not an input field");
    if (!field->obj().activeInHierarchy() || !field->enabled) return fail(name + " is not interactable");
    if (!field->interactable) return fail(name + " is read-only");
    Ref<InputField> ref(field);
    if (!tapObject(*target, name, PointerButton::Primary)) return false;
    // Keystrokes go to whichever field has the focus, so typing goes ahead once the tap has given
    // it to this one; otherwise the text could land in another field.
    if (!ref || engine_.focused() != ref->object()) return fail(name + " did not take the focus");
    // One backspace a character, not a byte: "año" takes three although it fills four bytes. The
    // length is read once before the loop. That matters because the keys are just queued here and
    // the text stays as it is until the frame below handles them, in order.
    for (size_t i = utf8::length(ref->text()); i > 0; --i)
        router_.key("backspace");
    // One keystroke a character, as on a keyboard.
    for (char32_t c : utf8::decode(typed))
        router_.typeText(utf8::encode(c));
    router_.key("return");
    frame();
    return true;
}

// With two equal options the first is chosen; chooseIndex reaches the others. Having no options
// can also mean that the object is missing, which is told apart below.
bool ScriptDriver::choose(const std::string& name, const std::string& option) {
    const auto all = options(name);
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i] == option) return chooseIndex(name, static_cast<int>(i));
    if (find(name) == nullptr) return fail("no object " + name);
    return fail(name + " offers " + join(all));
}

bool ScriptDriver::scrollOptionIntoView(SceneObject& list, int index) {
    // Drags the open list a stretch at a time and measures again after each drag, until the wanted
    // row shows whole. False means that nothing of the list shows, that it stopped moving, or that
    // forty drags were not enough.
    const auto& dropdown = *list.get<Dropdown>();
    for (int attempt = 0; attempt < 40; ++attempt) {
        const ShownOptions shown = shownOptions(list, dropdown);
        const Rect entry = shownOption(list, dropdown, index);
        // A row cut by an edge is shorter than the tallest one shown, so comparing heights tells a
        // whole row from a partial one. Half a unit is allowed for rounding.
        if (!entry.empty() && entry.height >= shown.rowHeight - 0.5f) return true;
        if (shown.area.empty()) return false;
        // The finger moves up to bring later entries into view, down for earlier ones.
        const bool later = index >= shown.last;
        // Each drag covers 60 percent of the shown area, so that some rows stay in sight and the
        // wanted one is not jumped over, but at least one row. An area 300 high with rows of 40
        // moves by 180; an area 50 high moves by 40 instead of 30.
        const float step = std::max(shown.area.height * 0.6f, shown.rowHeight) * (later ? 1.0f : -1.0f);
        dragFrom(shown.area.centre(), {0, step}, 10, 1);
        const ShownOptions after = shownOptions(list, dropdown);
        const Rect moved = shownOption(list, dropdown, index);
        // A short move can leave the same rows first and last, so the positions are compared too
        // before the list is taken to be at its end.
        if (after.first == shown.first && after.last == shown.last && moved.y == entry.y &&
            after.area.y == shown.area.y)
            return false; // the list does not scroll
    }
    return false;
}

// Opens the list with a tap if needed, scrolls to the option and presses it, as a finger would.
// The index counts from 0 and is checked before anything is touched.
bool ScriptDriver::chooseIndex(const std::string& name, int index) {
    SceneObject* target = pick(name);
    if (target == nullptr) return false;
    auto* dropdown =
        target->get<Dropdown>() ? target->get<Dropdown>() : target->getInChildren<Dropdown>(true);
    if (dropdown == nullptr) return fail(name + " is not a drop-down");
    if (index < 0 || index >= static_cast<int>(dropdown->options().size()))
        return fail("no option " + std::to_string(index));
    Ref<Dropdown> ref(dropdown);
    // A list that is already open is not tapped again, because a tap beside its options would
    // close it.
    if (!dropdown->expanded && !tapObject(*target, name, PointerButton::Primary)) return false;
    if (!ref || !ref->expanded) return fail(name + " did not open");
    SceneObject& list = ref->obj();
    const std::string entry = "option " + std::to_string(index) + " of " + name;
    if (!scrollOptionIntoView(list, index)) return fail(entry + " is off screen");
    const Vec2 point = shownOption(list, *ref, index).centre();
    int under = -1;
    SceneObject* reached = router_.openListAt(point, under);
    // Another open list may lie over this one, so both the list and the option that would take the
    // press must be the ones meant. Otherwise the press would choose something else.
    if (reached != &list || under != index)
        return fail(entry + " is covered by " + (reached ? reached->name : std::string("nothing")));
    pressAndLift(point, PointerButton::Primary);
    return true;
}

// Counts below 1 are raised to 1, which also keeps the division below from dividing by zero. The
// whole gesture takes frameCount + 2 frames: one for the press, one for each group of moves and
// one for the lift. Movement within the router's kDragThreshold remains a tap.
void ScriptDriver::dragFrom(Vec2 from, Vec2 by, int frameCount, int movesPerFrame) {
    frameCount = std::max(1, frameCount);
    movesPerFrame = std::max(1, movesPerFrame);
    router_.pointerDown(from, kFinger);
    frame();
    const int moves = frameCount * movesPerFrame;
    for (int f = 0, done = 0; f < frameCount; ++f) {
        for (int m = 0; m < movesPerFrame; ++m) {
            // Each position is measured from the start, so rounding does not add up and the last
            // move lands on the end point. By {0, 100} in 2 frames with 2 moves each goes to 25
            // and 50, then to 75 and 100.
            const float share = static_cast<float>(++done) / static_cast<float>(moves);
            router_.pointerMove({from.x + by.x * share, from.y + by.y * share}, kFinger);
        }
        frame();
    }
    router_.pointerUp({from.x + by.x, from.y + by.y}, kFinger);
    frame();
}

bool ScriptDriver::drag(const std::string& name, Vec2 by, int frameCount, int movesPerFrame) {
    SceneObject* target = pick(name);
    if (target == nullptr) return false;
    const auto point = pressPointOf(*target, name);
    if (!point) return false;
    dragFrom(*point, by, frameCount, movesPerFrame);
    return true;
}

void ScriptDriver::dragAt(Vec2 point, Vec2 by, int frameCount, int movesPerFrame) {
    dragFrom(point, by, frameCount, movesPerFrame);
}

// The held finger uses kHeldFinger instead of the kFinger of the other gestures, so those can be
// played while it stays down. One finger can be held at a time; held_ serves both as that flag and
// as the place where release lifts it.
bool ScriptDriver::hold(Vec2 point) {
    if (held_) return fail("a finger is already held");
    held_ = point;
    router_.pointerDown(point, kHeldFinger);
    frame();
    return true;
}

bool ScriptDriver::release() {
    if (!held_) return fail("no finger is held");
    router_.pointerUp(*held_, kHeldFinger);
    held_.reset();
    frame();
    return true;
}

// The amount is the finger's movement in canvas units, positive upwards, which brings later
// content into view. Success means that the drag was made, not that anything moved: content
// already at its end also answers true.
bool ScriptDriver::scroll(const std::string& name, float dy) {
    SceneObject* target = find(name);
    if (target == nullptr) return fail("no object " + name);
    // An open list comes first, because it takes every press while it is shown and a scroll view
    // behind it would get nothing.
    if (const auto* dropdown = target->getInChildren<Dropdown>(); dropdown && dropdown->expanded) {
        const Rect shown = shownOptions(dropdown->obj(), *dropdown).area;
        if (shown.empty()) return fail(name + " is off screen");
        dragFrom(shown.centre(), {0, dy}, 10, 1);
        return true;
    }
    SceneObject* view = target;
    while (view != nullptr && !(view->get<ScrollView>() && view->get<ScrollView>()->enabled))
        view = view->parent();
    if (view == nullptr) return fail(name + " does not scroll");
    const Placement p = placementOf(*view);
    if (!p.visible) return fail(name + " is off screen");
    // The drag starts at the middle of the view's shown part. If a press there would go to
    // something outside the view, the drag would move that instead, so it is refused.
    SceneObject* reached = router_.pressTarget(p.shown.centre());
    if (reached == nullptr || !isInside(reached, *view))
        return fail(name + " is covered by " + (reached ? reached->name : std::string("nothing")));
    dragFrom(p.shown.centre(), {0, dy}, 10, 1);
    return true;
}

// Returns true once the object shows whole, or if at least part of it is visible when the drags
// end, as for one taller than its viewport. The drags run frames that may destroy the object,
// hence the reference that is tested after each.
bool ScriptDriver::scrollIntoViewOf(SceneObject& target) {
    Ref<SceneObject> ref(&target);
    for (int attempt = 0; attempt < 8 && ref; ++attempt) {
        const Placement p = placementOf(*ref);
        // An object taller than the canvas can never show whole, so filling the canvas height is
        // enough. For one 40 high, a shown height of 39.5 will do.
        if (p.visible && p.shown.height >= std::min(p.rect.height, kCanvasHeight) - 0.5f) return true;
        SceneObject* view = scrollViewAbove(*ref);
        if (view == nullptr) break;
        const Rect viewport = placementOf(*view).shown;
        if (viewport.empty()) break;
        const float before = p.rect.y;
        // The finger moves the content so that the object's middle comes to the viewport's middle.
        const float dy = viewport.centre().y - p.rect.centre().y;
        SceneObject* reached = router_.pressTarget(viewport.centre());
        if (reached == nullptr || !isInside(reached, *view)) break;
        dragFrom(viewport.centre(), {0, dy}, 10, 1);
        if (!ref || ref->worldRect().y == before) break; // the view cannot move any further
    }
    return ref && placementOf(*ref).visible;
}

bool ScriptDriver::scrollIntoView(const std::string& name) {
    SceneObject* target = find(name);
    if (target == nullptr) return fail("no object " + name);
    return scrollIntoViewOf(*target) || fail(name + " is off screen");
}

void ScriptDriver::key(const std::string& keyName) {
    router_.key(keyName);
    frame();
}

// ---- direct actions ------------------------------------------------------------------------

bool ScriptDriver::tapDirectly(const std::string& name) {
    SceneObject* target = find(name);
    if (target == nullptr) return fail("no object " + name);
    // The work runs later, in the engine's input phase, so the object is held weakly and checked
    // there: it may be gone, or still in memory but no longer alive. This path skips the checks
    // for covered, off-screen and non-interactable objects that tap makes.
    engine_.queueInput([weak = target->weak_from_this()] {
        auto object = weak.lock();
        if (!object || !object->alive()) return;
        PointerEvent event;
        event.position = object->worldRect().centre();
        // Each loop runs over a copy of the component list, because a handler may add or remove
        // components while it runs. The events keep the router's order of down, up, click, but all
        // three fall into one frame.
        for (const auto& c : std::vector(object->components()))
            c->onPointerDown(event);
        for (const auto& c : std::vector(object->components()))
            c->onPointerUp(event);
        for (const auto& c : std::vector(object->components()))
            c->onPointerClick(event);
    });
    frame();
    return true;
}

bool ScriptDriver::chooseDirectly(const std::string& name, const std::string& option) {
    const auto all = options(name);
    const auto found = std::find(all.begin(), all.end(), option);
    if (found == all.end()) return fail(name + " offers " + join(all));
    return chooseIndexDirectly(name, static_cast<int>(found - all.begin()));
}

// Sets the value without opening the list, so the object need not be on screen. A missing object
// is also reported as not being a drop-down.
bool ScriptDriver::chooseIndexDirectly(const std::string& name, int index) {
    SceneObject* target = find(name);
    auto* dropdown = target ? target->getInChildren<Dropdown>() : nullptr;
    if (dropdown == nullptr) return fail(name + " is not a drop-down");
    if (index < 0 || index >= static_cast<int>(dropdown->options().size()))
        return fail("no option " + std::to_string(index));
    engine_.queueInput([ref = Ref<Dropdown>(dropdown), index] {
        if (ref) ref->setValue(index);
    });
    frame();
    return true;
}

bool ScriptDriver::typeDirectly(const std::string& name, const std::string& typed) {
    SceneObject* target = find(name);
    auto* field = target ? target->getInChildren<InputField>() : nullptr;
    if (field == nullptr) return fail(name + " is not an input field");
    // Clearing the text first makes the typed text replace what was there. It is handed over in
    // one piece, without focus or single keystrokes, and the edit is then ended.
    engine_.queueInput([ref = Ref<InputField>(field), typed] {
        if (!ref) return;
        ref->setText("");
        ref->type(typed);
        ref->endEdit();
    });
    frame();
    return true;
}

// ---- reading the screen --------------------------------------------------------------------

std::string ScriptDriver::frameStats() {
    // Taking the list over and clearing it makes each report cover the frames since the last one.
    // The clear is needed because a moved-from vector may hold anything.
    std::vector<double> steps = std::move(stepMilliseconds_);
    stepMilliseconds_.clear();
    if (steps.empty()) return "frames 0 worst 0.00 median 0.00";
    std::sort(steps.begin(), steps.end());
    const size_t n = steps.size();
    // An even count has two middle values, which are averaged: steps of 1, 2, 4 and 10 ms give a
    // median of 3.
    const double median = n % 2 ? steps[n / 2] : (steps[n / 2 - 1] + steps[n / 2]) / 2;
    return "frames " + std::to_string(n) + " worst " + milliseconds(steps.back()) + " median " +
           milliseconds(median);
}

// A label at or below the object wins, so an input field or drop-down that contains a label reads
// as that label's text. An object with none of the three reads as empty.
std::string ScriptDriver::textOf(const SceneObject& object) {
    if (auto* label = object.getInChildren<Label>()) return label->text;
    if (auto* field = object.getInChildren<InputField>()) return field->text();
    if (auto* dropdown = object.getInChildren<Dropdown>()) return dropdown->captionText();
    return "";
}

std::string ScriptDriver::text(const std::string& name) const {
    SceneObject* target = find(name);
    return target ? textOf(*target) : "";
}

// The list is empty for a missing object, for one without a drop-down and for a drop-down with no
// options; callers that need to know which must ask find.
std::vector<std::string> ScriptDriver::options(const std::string& name) const {
    SceneObject* target = find(name);
    auto* dropdown = target ? target->getInChildren<Dropdown>() : nullptr;
    return dropdown ? dropdown->options() : std::vector<std::string>{};
}

std::vector<std::string> ScriptDriver::popups() const {
    std::vector<std::string> texts;
    // Each living child of the object tagged "mensaje" counts as one popup. Without such an object
    // there are none.
    SceneObject* holder = engine_.findWithTag("mensaje");
    if (holder == nullptr) return texts;
    for (const auto& popup : holder->children())
        if (popup->alive()) texts.push_back(textOf(*popup));
    return texts;
}

std::vector<std::string> ScriptDriver::tree(const std::string& name) const {
    std::vector<std::string> lines;
    // Calls itself for each level, indenting by two blanks. An object named Start with the tag ui,
    // a button and a picture, one level down, reads "  Start #ui [button,image]".
    std::function<void(const SceneObject&, int)> walk = [&](const SceneObject& o, int depth) {
        std::string line(static_cast<size_t>(depth) * 2, ' ');
        line += o.name;
        if (!o.tag.empty()) line += " #" + o.tag;
        const std::string k = kinds(o);
        if (!k.empty()) line += " [" + k + "]";
        // An input field is listed by its shownText(), whereas the text command reads its text().
        if (auto* label = o.get<Label>())
            line += " \"" + label->text + "\"";
        else if (auto* field = o.get<InputField>())
            line += " \"" + field->shownText() + "\"";
        else if (auto* dropdown = o.get<Dropdown>())
            line += " \"" + dropdown->captionText() + "\"";
        if (!o.activeSelf()) line += " (inactive)";
        lines.push_back(line);
        // An inactive object gets its own line, but its children are left out.
        if (!o.activeSelf()) return;
        for (const auto& c : o.children())
            if (c->alive()) walk(*c, depth + 1);
    };
    if (!name.empty()) {
        if (SceneObject* target = find(name)) walk(*target, 0);
        return lines;
    }
    // Without a name the listing covers the engine's root alone; objects under the kept root are
    // listed when named, since find searches both.
    for (const auto& c : engine_.root().children())
        if (c->alive()) walk(*c, 0);
    return lines;
}

// ---- commands ------------------------------------------------------------------------------

ScriptDriver::Result ScriptDriver::execute(const std::string& rawLine) {
    std::string rest = rawLine;
    // A carriage return left by a script with Windows line ends would otherwise become part of the
    // last argument.
    while (!rest.empty() && (rest.back() == '\r' || rest.back() == ' '))
        rest.pop_back();
    const std::string command = takeWord(rest);
    Result result;
    auto ok = [&](std::string text = "ok") { result.lines.push_back(std::move(text)); };
    auto failed = [&](const std::string& why) {
        result.ok = false;
        result.lines.push_back("error: " + why);
    };
    // The text comes from error_, so a method answered through here has to call fail on its way to
    // returning false.
    auto answer = [&](bool done) { done ? ok() : failed(error_); };
    // The numbers of a command, as many as given and at least `required`.
    auto numbers = [&](size_t required, size_t most, std::vector<float>& out) {
        // Works on a copy, so rest stays as it was. Numbers beyond `most` remain in the copy and
        // make the command fail: five numbers for a drag, which takes two to four, are refused.
        std::string left = rest;
        while (!left.empty() && out.size() < most) {
            const auto n = number(takeWord(left));
            if (!n) break;
            out.push_back(*n);
        }
        if (out.size() >= required && left.empty()) return true;
        failed(command + " takes " + std::to_string(required) + " numbers");
        return false;
    };
    auto whole = [](float n) { return static_cast<int>(std::lround(n)); };

    if (command == "frames") {
        const auto n = Numbers::parseInt(rest);
        if (!n || *n < 0) return failed("frames takes a count"), result;
        frames(static_cast<int>(*n));
        ok();
    } else if (command == "wait") {
        const auto s = Numbers::parseDouble(rest);
        if (!s || *s < 0) return failed("wait takes seconds"), result;
        wait(*s);
        ok();
    } else if (command == "screen") {
        ok(engine_.activeScreen());
    } else if (command == "until-screen") {
        const double limit = takeLimit(rest);
        untilScreen(rest, limit) ? ok(rest) : failed("screen is " + engine_.activeScreen() + ", not " + rest);
    } else if (command == "until-text" || command == "until-option") {
        const std::string name = takeWord(rest);
        // The limit stands after the quoted text, so it must be taken off before the quotes are:
        // "Game over" 5 first gives 5 and then Game over.
        const double limit = takeLimit(rest);
        const std::string wanted = unquote(rest);
        if (command == "until-text")
            untilText(name, wanted, limit) ? ok() : failed(name + " reads \"" + text(name) + "\"");
        else
            untilOption(name, wanted, limit) ? ok() : failed(name + " offers " + join(options(name)));
    } else if (command == "until-popup") {
        const double limit = takeLimit(rest);
        untilPopup(unquote(rest), limit) ? ok() : failed("popups: " + join(popups()));
    } else if (command == "tap" || command == "double-tap" || command == "right-tap") {
        const std::string name = takeWord(rest);
        if (command == "tap") answer(tap(name));
        if (command == "double-tap") answer(doubleTap(name));
        if (command == "right-tap") answer(tap(name, PointerButton::Secondary));
    } else if (command == "type") {
        const std::string name = takeWord(rest);
        // With nothing after the name the field is just emptied, as the typed text is then empty.
        answer(type(name, unquote(rest)));
    } else if (command == "choose") {
        const std::string name = takeWord(rest);
        answer(choose(name, unquote(rest)));
    } else if (command == "choose-index") {
        const std::string name = takeWord(rest);
        const auto i = Numbers::parseInt(rest);
        if (!i) return failed("no option " + rest), result;
        answer(chooseIndex(name, static_cast<int>(*i)));
    } else if (command == "drag") {
        const std::string name = takeWord(rest);
        std::vector<float> n;
        if (!numbers(2, 4, n)) return result;
        // Without the optional numbers a drag takes 10 frames with one move each.
        answer(drag(name, {n[0], n[1]}, n.size() > 2 ? whole(n[2]) : 10, n.size() > 3 ? whole(n[3]) : 1));
    } else if (command == "drag-at") {
        std::vector<float> n;
        if (!numbers(4, 6, n)) return result;
        dragAt({n[0], n[1]}, {n[2], n[3]}, n.size() > 4 ? whole(n[4]) : 10, n.size() > 5 ? whole(n[5]) : 1);
        ok();
    } else if (command == "hold") {
        std::vector<float> n;
        if (numbers(2, 2, n)) answer(hold({n[0], n[1]}));
    } else if (command == "release") {
        answer(release());
    } else if (command == "scroll") {
        const std::string name = takeWord(rest);
        std::vector<float> n;
        if (numbers(1, 1, n)) answer(scroll(name, n[0]));
    } else if (command == "rect") {
        const std::string name = takeWord(rest);
        const auto p = placement(name);
        if (!p) return failed("no object " + name), result;
        // The answer holds x, y, width and height of the whole object, then visible or hidden,
        // then the same four for the shown part.
        ok(formatRect(p->rect) + (p->visible ? " visible " : " hidden ") + formatRect(p->shown));
    } else if (command == "at") {
        std::vector<float> n;
        if (numbers(2, 2, n)) ok(at({n[0], n[1]}));
    } else if (command == "frame-stats") {
        ok(frameStats());
    } else if (command == "key") {
        if (rest.empty()) return failed("key takes a key name"), result;
        key(rest);
        ok();
    } else if (command == "text" || command == "options" || command == "value" || command == "tree") {
        const std::string name = takeWord(rest);
        SceneObject* target = find(name);
        // An empty name is let through for tree, which then lists the whole screen; the other
        // three commands refuse it below.
        if (!name.empty() && target == nullptr) return failed("no object " + name), result;
        if (command == "tree") {
            result.lines = tree(name);
        } else if (target == nullptr) {
            failed(command + " takes a name");
        } else if (command == "text") {
            ok(text(name));
        } else if (command == "options") {
            ok(join(options(name)));
        } else if (auto* d = target->getInChildren<Dropdown>()) {
            ok(std::to_string(d->value()));
        } else if (auto* s = target->getInChildren<Slider>()) {
            ok(Numbers::formatGeneral(s->value()));
        } else if (auto* t = target->getInChildren<Toggle>()) {
            ok(t->isOn() ? "true" : "false");
        } else {
            failed(name + " has no value");
        }
    } else if (command == "popups") {
        ok(join(popups()));
    } else if (command == "shot") {
        // The shot hook may be unset, for example when running without a window, and calling it
        // then would throw.
        if (!shot)
            failed("no renderer");
        else
            settledShot(rest) ? ok() : failed("cannot write " + rest);
    } else {
        failed("unknown command " + command);
    }
    return result;
}

// ---- the command stream --------------------------------------------------------------------

int ScriptDriver::run(std::istream& in, std::ostream& out) {
    // A failed command does not stop the script; it is remembered and turns the exit code to 1.
    // Empty lines and those starting with # are skipped without an answer.
    bool allOk = true;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        const Result result = execute(line);
        for (const auto& l : result.lines)
            out << l << '\n';
        // Flushing after each command lets a program that feeds the commands through a pipe read
        // an answer before it sends the next one.
        out.flush();
        allOk = allOk && result.ok;
        // Checked after the answer is written, so the command that made the engine quit is still
        // answered.
        if (engine_.quitRequested()) break;
    }
    return allOk ? 0 : 1;
}
