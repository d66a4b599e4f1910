#pragma once
#include "platform/renderer/DrawnKinds.h"

#include <cstdint>

class Component;
class Engine;
class SceneObject;

// Tells whether a frame would look different from the last one drawn, so that a window draws,
// uploads and presents only when something on screen changed. It keeps a fingerprint of all that
// the renderer reads: the shown objects in tree order with their placement, and the state of
// their pictures, texts, colours, controls, open lists, scroll views and the focused field's
// blinking caret. A picture's pixels count by their buffer and a few samples, so a picture that
// arrives or gives its pixels back changes the fingerprint.
class RedrawCheck {
public:
    // Whether the engine's objects would draw other than the frame last found to need a draw;
    // true the first time and after `forget`.
    bool needed(Engine& engine);
    // The next check asks for a draw whatever it finds (a window that was resized or lost its
    // contents).
    void forget() { known_ = false; }

    // The fingerprint of what the engine's objects would draw.
    std::uint64_t fingerprint(Engine& engine);

private:
    struct Hash;
    void addChildren(Hash& hash, const SceneObject& parent, Engine& engine);
    void addObject(Hash& hash, const SceneObject& object, Engine& engine);

    bool known_ = false;
    std::uint64_t last_ = 0;
    DrawnKinds kinds_;
};
