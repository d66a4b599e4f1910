#pragma once
#include <memory>

class SceneObject;
class Routine;
struct PointerEvent;

// Base of every component: a start step, an optional per-frame step, pointer handlers bound by the
// object it sits on, and the routines it owns. A component lives on exactly one object; once that
// object is destroyed the component no longer runs and `object()` reads null.
//
// Threads. A component belongs to the interface thread, the one that runs Engine::step: the
// engine calls start, update, onDestroy and the pointer handlers there (the handlers in the input
// phase of a frame, from the input the window or the driver queued), screenChangeBegins comes
// from Engine::beginScreenChange there, and its routines resume there; its members are for that
// thread only. No other thread (the network thread, the picture worker, the workers behind
// futures) calls or reads a component: what they produce reaches it in a frame, through a
// request completed or a texture filled in a frame hook, or a future a routine polls (Engine.h).
class Component : public std::enable_shared_from_this<Component> {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    virtual void start() {}
    virtual void update() {}
    virtual void onDestroy() {}
    virtual void onPointerDown(const PointerEvent&) {}
    virtual void onPointerUp(const PointerEvent&) {}
    virtual void onPointerClick(const PointerEvent&) {}
    virtual void onDrag(const PointerEvent&) {}
    // A screen change begins (Engine::beginScreenChange): drop what is drawn over the screen.
    virtual void screenChangeBegins() {}

    SceneObject* object() const { return object_; }
    SceneObject& obj() const;
    bool alive() const;
    bool started() const { return started_; }
    bool enabled = true;

    // Runs the routine at once up to its first wait; it then belongs to this component and stops
    // when the component's object is destroyed.
    void startRoutine(Routine routine);
    void stopAllRoutines();

private:
    friend class SceneObject;
    friend class Engine;
    SceneObject* object_ = nullptr;
    bool started_ = false;
};
