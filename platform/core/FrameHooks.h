#pragma once
#include <functional>

// What must happen at the start of every frame, before any component of the frame runs: the
// services that feed the frame from other threads (decoded pictures, finished transfers) register
// here when their file is part of the program, and the engine runs them without knowing them.
// Hooks register while the program's constants are made, before any engine exists; they run on
// the interface thread, in the Engine constructor (onEngineStart) and at the start of Engine::step
// (onFrameStart).
//
// The stages run in the order below, whatever the order of registration: a picture decoded since
// the last frame shows from this frame on, then the web transfers advance once.
enum class FrameStage { Pictures, Transfers };

namespace FrameHooks {
struct Hook {
    FrameStage stage;
    // Run when an engine is made, so that a service starts before the first frame, not in it.
    std::function<void()> onEngineStart;
    // Run at the start of every frame, on the interface thread.
    std::function<void()> onFrameStart;
};
// Registers a hook; returns true, so that a file registers with a namespace-scope constant.
bool add(Hook hook);
void engineStarted();
void frameStarted();
} // namespace FrameHooks
