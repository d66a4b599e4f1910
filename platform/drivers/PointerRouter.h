#pragma once
#include "platform/core/Geometry.h"
#include "platform/engine/PointerEvent.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class Dropdown;
class Engine;
class SceneObject;

// Turns the window's mouse, finger, wheel and key input into engine input. Positions are canvas
// units (y up). Every call queues its work to the engine's input phase, where the object under
// the pointer is found and its components get the pointer down, up, click and drag events; touch
// phases and the pointer axis also go to the engine's per-frame input for the components that
// read them.
//
// The object under the pointer is the topmost one, in reverse drawing order, that catches the
// pointer: one with an enabled picture that is a raycast target, or with a control (button,
// drop-down, input field, toggle, slider, scroll view). Events go to the nearest object at or
// above it that carries anything but pictures, labels and layouts, so a full-screen overlay
// blocks what lies under it. While a drop-down is open, a tap on one of its options chooses it and
// a tap anywhere else only closes the list; a drag, the wheel or the arrow, page, home and end keys
// scroll a list longer than the room it has.
//
// Presses of the primary button (a finger, the mouse's left button) are also the engine's touches;
// the secondary button only sends pointer events. A press within kDoubleTapSeconds and
// kDoubleTapDistance of the previous press of the same button counts one more click.
class PointerRouter {
public:
    explicit PointerRouter(Engine& engine);

    void pointerDown(Vec2 at, int pointerId = 0, PointerButton button = PointerButton::Primary);
    void pointerMove(Vec2 at, int pointerId = 0);
    void pointerUp(Vec2 at, int pointerId = 0, PointerButton button = PointerButton::Primary);
    // Wheel notches, positive away from the user: scrolls the scroll view under the pointer.
    void wheel(Vec2 at, float notches);
    // Text typed on the keyboard, for the focused input field.
    void typeText(std::string text);
    // A named key ("back", "backspace", "return", "f", ...): edits the focused field where it
    // applies, and is passed on to the engine's input in every case.
    void key(std::string name);

    // The object that catches the pointer at a point, as things stand now; null over nothing.
    SceneObject* hit(Vec2 at) const;
    // The object whose components a press at that point reaches, as things stand now: an open
    // drop-down takes every press while its list is shown; otherwise the nearest object at or above
    // the one hit that handles pointer events. Null when nothing is reached.
    SceneObject* pressTarget(Vec2 at) const;
    // The open drop-down a press at that point goes to, and the option under it (-1 beside the
    // options). Null when no list is open.
    SceneObject* openListAt(Vec2 at, int& option) const;
    // The object that gets the pointer events of a press that hits `hit`.
    static SceneObject* handlerOf(SceneObject* hit);

    // Movement (canvas units) past which a press becomes a drag and no longer clicks.
    static constexpr float kDragThreshold = 8;
    // Canvas units scrolled by one wheel notch.
    static constexpr float kWheelStep = 60;
    static constexpr double kDoubleTapSeconds = 0.5;
    static constexpr float kDoubleTapDistance = 24;

private:
    struct Press {
        std::weak_ptr<SceneObject> target; // receives down, up and click
        std::weak_ptr<SceneObject> dragTarget;
        std::weak_ptr<SceneObject> list; // an open drop-down whose option was pressed
        int option = -1;
        Vec2 start, last;
        bool dragging = false;
        int clickCount = 1;
    };
    using PressKey = std::pair<int, PointerButton>;
    struct LastPress {
        double time = -1e9;
        Vec2 at;
        int count = 0;
    };

    void down(Vec2 at, PressKey key);
    void move(Vec2 at, int pointerId);
    void up(Vec2 at, PressKey key);
    int countClick(Vec2 at, PointerButton button);
    PointerEvent eventOf(const Press& press, PressKey key, Vec2 at, Vec2 delta) const;
    bool pressOpenList(Vec2 at, Press& press);
    // Open lists: the option shown at a point (-1 over none), the list whose options lie under a
    // point, and the arrow, page, home and end keys scrolling the topmost open list.
    static int optionAt(const SceneObject& list, const Dropdown& dropdown, Vec2 at);
    Dropdown* openListUnder(Vec2 at) const;
    bool scrollOpenListByKey(const std::string& name);
    void releaseFocus(const SceneObject* keep);
    std::vector<SceneObject*> openLists() const;

    Engine& engine_;
    std::map<PressKey, Press> presses_;
    std::map<int, Vec2> lastPositions_; // fingers down, for the pointer axis
    std::map<PointerButton, LastPress> lastPress_;
};
