#pragma once
#include "platform/core/Geometry.h"

#include <memory>
#include <string>

class Engine;

// The desktop window: a portrait, resizable SDL window that shows the canvas scaled to fit
// (letterboxed), runs the engine's frames at 60 a second with the real clock, and feeds mouse,
// finger and keyboard input to the engine through a PointerRouter. A frame is drawn and presented
// only when something on screen changed (RedrawCheck); between frames the loop sleeps.
class Window {
public:
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Opens the window; null, with the reason in `whyNot`, when there is no display or SDL fails.
    static std::unique_ptr<Window> open(std::string& whyNot, int width = 450, int height = 800);

    // Runs frames until the window is closed or the app quits; returns the exit status.
    int run(Engine& engine);

private:
    struct State;
    explicit Window(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};
