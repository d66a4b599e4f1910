#pragma once
#include "platform/core/Geometry.h"
#include "platform/drivers/PointerRouter.h"
#include "platform/engine/PointerEvent.h"

#include <functional>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

class Engine;
class SceneObject;

// The headless driver: runs the app frame by frame and takes one command a line, printing one
// result line per command ("tree" prints one line per object). A failed command prints a line
// beginning with "error: ". Input goes through the same pointer routing as the window's, so a
// command acts only where a finger could: a control under a popup, off the canvas or disabled
// is not pressed and the command fails.
//
// Coordinates are canvas units of the 640 x 1136 canvas, origin at the lower left, y up. A name
// is matched against the objects of the current screen and the kept objects, the first active
// match in tree order (the acting commands take the first match a finger can reach); "A>>B" is B inside A and
// "#N" the N-th active child (from 1). A name with blanks is written in double quotes. In the until- commands
// a last word that is a number is the time limit in real seconds (default 30).
//
// Frames each command runs: a tap is one frame down and one frame up; a double tap is two taps;
// `type` is a tap and one frame of key input; `choose` is a tap to open, the drags that scroll
// the list, and a tap on the entry; a drag is one frame down, FRAMES frames of moves and one
// frame up; `hold` and `release` one frame each.
class ScriptDriver {
public:
    struct Result {
        bool ok = true;
        std::vector<std::string> lines;
    };
    // Where an object lies: its rectangle, and the part of it left on the canvas after the
    // clipping of the scroll views it sits in (empty when none is left).
    struct Placement {
        Rect rect;
        Rect shown;
        bool visible = false;
    };

    explicit ScriptDriver(Engine& engine);

    // Runs every command of the stream; returns 0 when all succeeded, 1 otherwise.
    int run(std::istream& in, std::ostream& out);
    Result execute(const std::string& line);

    // Draws the current frame into a PNG file; set by the front end that can draw. The `shot`
    // command calls it again when the draw asked for pictures, once they are handed over.
    std::function<bool(const std::string& file)> shot;
    // Called once per frame run by the driver, before the engine step and after it (the window
    // front end may draw after it).
    std::function<void()> beforeFrame;
    std::function<void()> afterFrame;

    // Library API for tests: the same commands without text. The acting calls return false when
    // the command fails; lastError() then tells why, as the command's error line would.
    void frames(int count);
    void wait(double engineSeconds);
    bool untilScreen(const std::string& name, double realSeconds = 30);
    bool untilText(const std::string& name, const std::string& text, double realSeconds = 30);
    bool untilOption(const std::string& name, const std::string& text, double realSeconds = 30);
    bool untilPopup(const std::string& text, double realSeconds = 30);
    bool until(const std::function<bool()>& condition, double realSeconds = 30);
    bool tap(const std::string& name, PointerButton button = PointerButton::Primary);
    bool doubleTap(const std::string& name);
    // A tap at a point, on whatever a press there reaches.
    void tapAt(Vec2 point);
    bool type(const std::string& name, const std::string& text);
    bool choose(const std::string& name, const std::string& option);
    bool chooseIndex(const std::string& name, int index);
    bool drag(const std::string& name, Vec2 by, int frameCount = 10, int movesPerFrame = 1);
    void dragAt(Vec2 at, Vec2 by, int frameCount = 10, int movesPerFrame = 1);
    bool hold(Vec2 at);
    bool release();
    bool scroll(const std::string& name, float dy);
    // Scrolls the scroll views the named object sits in, by drags, until the whole object shows
    // (or as much of it as the views allow); false when it cannot be brought on the canvas.
    bool scrollIntoView(const std::string& name);
    void key(const std::string& key);
    const std::string& lastError() const { return error_; }
    // When set, the acting calls first scroll a target that lies in scroll content into view, by
    // drags, as a seller scrolls to a control before pressing it. The script commands never do.
    bool scrollsIntoView = false;

    // The object a name or path names (active objects first, then inactive ones); null for none.
    SceneObject* find(const std::string& path) const;
    std::vector<SceneObject*> findAll(const std::string& path) const;
    std::optional<Placement> placement(const std::string& name) const;
    static Placement placementOf(const SceneObject& object);
    // The name of the object a press at that point reaches, or "none".
    std::string at(Vec2 point) const;
    std::string text(const std::string& name) const;
    std::vector<std::string> options(const std::string& name) const;
    std::vector<std::string> popups() const;
    std::vector<std::string> tree(const std::string& name = {}) const;
    static std::string textOf(const SceneObject& object);
    // Engine steps run since the last call, with the worst and median step in milliseconds.
    std::string frameStats();

    // For unit tests of components on objects without a layout: the object's own handlers are
    // called (tap) or its control is set (choose, type) without a finger, the screen unchecked.
    // No script command reaches these. Each runs one frame.
    bool tapDirectly(const std::string& name);
    bool chooseDirectly(const std::string& name, const std::string& option);
    bool chooseIndexDirectly(const std::string& name, int index);
    bool typeDirectly(const std::string& name, const std::string& text);

    // Finger numbers of the driver's pointers.
    static constexpr int kFinger = 1;
    static constexpr int kHeldFinger = 2;

private:
    void frame();
    bool settledShot(const std::string& file);
    bool fail(std::string why);
    // The point a finger presses to reach the object, after the checks every press makes.
    std::optional<Vec2> pressPointOf(SceneObject& target, const std::string& name);
    // Of the objects a name names, the first a finger can reach, else the first; null for none.
    SceneObject* pick(const std::string& name);
    bool tapObject(SceneObject& target, const std::string& name, PointerButton button);
    void pressAndLift(Vec2 at, PointerButton button);
    void dragFrom(Vec2 at, Vec2 by, int frameCount, int movesPerFrame);
    bool scrollOptionIntoView(SceneObject& list, int index);
    bool scrollIntoViewOf(SceneObject& target);

    Engine& engine_;
    PointerRouter router_;
    std::string error_;
    std::vector<double> stepMilliseconds_;
    std::optional<Vec2> held_;
};
