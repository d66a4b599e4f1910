/*
 * Drives the interface frame by frame: step() runs the phases in a fixed order, and work requested
 * during a frame is queued for a later phase or frame. Screens are built into root_, which is
 * replaced at each change, while kept_ lives as long as the engine. Each phase moves its queue or
 * copies its list before running callbacks, because callbacks may add to or remove from the
 * originals. Coroutine handles are owned by the entries in routines_, and an entry with an empty
 * handle is finished or stopped and waits to be erased.
 */
#include "platform/engine/Engine.h"

#include "platform/core/FrameHooks.h"

#include "platform/core/Log.h"
#include "platform/engine/LayoutGroup.h"

#include <algorithm>
#include <stdexcept>

namespace {
Engine* currentEngine = nullptr;
} // namespace

Engine::Engine(Clock clock) : clock_(clock) {
    // Thrown before currentEngine is assigned, so the engine that already exists stays current.
    if (currentEngine != nullptr) throw std::logic_error("only one engine at a time");
    currentEngine = this;
    // The services that feed the frames start now, not in the first frame.
    FrameHooks::engineStarted();
    root_ = std::make_shared<SceneObject>("root");
    root_->size = {kCanvasWidth, kCanvasHeight};
    kept_ = std::make_shared<SceneObject>("kept");
    kept_->size = {kCanvasWidth, kCanvasHeight};
}

Engine::~Engine() {
    // Both trees go while currentEngine is still set, so onDestroy handlers can call engine().
    // Coroutines still left are destroyed after that.
    destroyNow(*root_);
    destroyNow(*kept_);
    for (auto& r : routines_)
        if (r->handle) r->handle.destroy();
    routines_.clear();
    currentEngine = nullptr;
}

Engine& Engine::current() {
    if (currentEngine == nullptr) throw std::logic_error("no engine");
    return *currentEngine;
}

bool Engine::exists() {
    return currentEngine != nullptr;
}

// ---- screens -------------------------------------------------------------------------------

void Engine::registerScreen(std::string name, ScreenBuilder builder) {
    screens_[std::move(name)] = std::move(builder);
}

bool Engine::hasScreen(std::string_view name) const {
    return screens_.find(name) != screens_.end();
}

void Engine::openFirstScreen(const std::string& name) {
    buildScreen(name);
}

void Engine::changeScreen(const std::string& name) {
    // A later call in the same frame replaces the earlier one. An unregistered name is reported
    // only when the change is processed, and the current screen then stays.
    pendingScreen_ = name;
}

namespace {
// Tells every component of a tree, shown or hidden, that the screen changes.
void announceScreenChange(const SceneObject& object) {
    if (!object.alive()) return;
    for (const auto& component : object.components())
        component->screenChangeBegins();
    for (const auto& child : object.children())
        announceScreenChange(*child);
}
} // namespace

void Engine::beginScreenChange() {
    announceScreenChange(*root_);
    announceScreenChange(*kept_);
}

std::shared_ptr<ScreenLoad> Engine::loadScreenAsync(const std::string& name) {
    auto load = std::make_shared<ScreenLoad>();
    load->screen_ = name;
    load->startedFrame_ = frame_;
    // An unregistered name still returns a load, marked failed, whose progress stays 0 and which
    // processScreenChange passes over.
    if (!hasScreen(name)) {
        Log::error("Scene '" + name + "' couldn't be loaded because it has not been registered");
        load->failed_ = true;
    }
    loads_.push_back(load);
    return load;
}

void Engine::keepAcrossScreens(SceneObject& object) {
    // Moving the object under kept_ takes it out of the tree that buildScreen destroys.
    object.setParent(kept_.get());
}

void Engine::buildScreen(const std::string& name) {
    // Looked up before anything is torn down, so an unknown name leaves the current screen
    // untouched.
    auto builder = screens_.find(name);
    if (builder == screens_.end()) {
        Log::error("Scene '" + name + "' couldn't be loaded because it has not been registered");
        return;
    }
    // Announced while the old tree is still alive, because announceScreenChange skips objects that
    // are not.
    beginScreenChange();
    destroyNow(*root_);
    root_ = std::make_shared<SceneObject>("root");
    root_->size = {kCanvasWidth, kCanvasHeight};
    // Other background loads end with the old screen: whoever holds one keeps the object, but it
    // no longer advances.
    loads_.clear();
    // Set before the builder runs, so code in the builder already reads the new screen's name.
    activeScreen_ = name;
    builder->second(*root_);
}

void Engine::processScreenChange() {
    // A direct change takes precedence over background loads, and at most one screen is built per
    // frame.
    if (!pendingScreen_.empty()) {
        const std::string name = std::move(pendingScreen_);
        // Cleared before building, so a changeScreen made by the builder is kept for the next
        // frame.
        pendingScreen_.clear();
        buildScreen(name);
        return;
    }
    // The copy keeps the load alive while buildScreen clears loads_; the name passed to it is a
    // reference into that load. A load requested during frame 10 reaches 0.9 at the end of that
    // frame and can activate at the end of frame 11 at the earliest, even if activation was
    // allowed at once.
    for (const auto& load : std::vector(loads_)) {
        if (load->failed_ || load->done_) continue;
        if (load->progress_ < 0.9f) {
            load->progress_ = 0.9f; // ready; held until activation is allowed
        } else if (load->allowed_) {
            load->done_ = true;
            load->progress_ = 1.0f;
            buildScreen(load->screen_);
            return;
        }
    }
}

// ---- lookups and objects -------------------------------------------------------------------

namespace {
// Visits parents before children and stops at the first visit that returns true. An inactive or
// dying object hides its whole subtree, and the object passed in is not visited itself.
template <class Visit> bool walkActive(const SceneObject& object, Visit&& visit) {
    for (const auto& c : object.children()) {
        if (!c->alive() || !c->activeSelf()) continue;
        if (visit(*c)) return true;
        if (walkActive(*c, visit)) return true;
    }
    return false;
}
} // namespace

SceneObject* Engine::find(std::string_view name) const {
    SceneObject* found = nullptr;
    auto visit = [&](SceneObject& o) {
        if (o.name != name) return false;
        found = &o;
        return true;
    };
    if (!walkActive(*root_, visit)) walkActive(*kept_, visit);
    return found;
}

SceneObject* Engine::findWithTag(std::string_view tag) const {
    SceneObject* found = nullptr;
    auto visit = [&](SceneObject& o) {
        if (o.tag != tag) return false;
        found = &o;
        return true;
    };
    if (!walkActive(*root_, visit)) walkActive(*kept_, visit);
    return found;
}

std::vector<SceneObject*> Engine::findAllWithTag(std::string_view tag) const {
    std::vector<SceneObject*> found;
    auto visit = [&](SceneObject& o) {
        if (o.tag == tag) found.push_back(&o);
        // Returning false keeps the walk going, so every match is collected.
        return false;
    };
    walkActive(*root_, visit);
    walkActive(*kept_, visit);
    return found;
}

SceneObject& Engine::clone(const Template& tmpl, SceneObject& parent) {
    SceneObject& made = parent.addChild(tmpl.name);
    if (tmpl.build) tmpl.build(made);
    return made;
}

// Marks the whole subtree at once but leaves the teardown to processDestroys at the end of the
// frame, so pointers held by code running in this frame are not freed under it. Null and objects
// already dying are ignored.
void Engine::destroy(SceneObject* object) {
    if (object == nullptr || !object->alive()) return;
    std::vector<SceneObject*> stack{object};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        o->destroyRequested_ = true;
        for (const auto& c : o->children_)
            stack.push_back(c.get());
    }
    pendingDestroy_.push_back(object->weak_from_this());
}

void Engine::processDestroys() {
    // Taking the queue first means a destroy requested from an onDestroy handler waits for the
    // next frame.
    auto due = std::move(pendingDestroy_);
    pendingDestroy_.clear();
    // The weak pointers pass over objects already freed, and the parent check passes over those
    // already detached, such as a queued child whose parent was torn down earlier in this loop.
    for (const auto& weak : due)
        if (auto object = weak.lock(); object && object->parent_ != nullptr) destroyNow(*object);
}

// Tears down at once, parents' handlers before children's. Component back pointers are cleared
// only after the children are gone, so onDestroy can still reach its object and, from a child, the
// parent's components.
void Engine::destroyNow(SceneObject& object) {
    // Detaching can drop the last other reference, so this one keeps the object alive to the end
    // of the function.
    auto keep = object.shared_from_this();
    object.destroyRequested_ = true;
    for (const auto& component : object.components_) {
        stopRoutines(*component);
        // A handler that throws is logged, so the rest of the tree is still torn down.
        try {
            component->onDestroy();
        } catch (const std::exception& e) {
            Log::error(e.what());
        }
    }
    // Each child detaches itself from children_, so the loop runs over a copy.
    for (const auto& c : std::vector(object.children_))
        destroyNow(*c);
    for (const auto& component : object.components_)
        component->object_ = nullptr;
    object.children_.clear();
    object.detachFromParent();
}

void Engine::setFocus(SceneObject* object) {
    focused_ = object ? object->weak_from_this() : std::weak_ptr<SceneObject>();
}

SceneObject* Engine::focused() const {
    // Focus held by an object marked for destruction reads as null at once, without anyone
    // clearing it.
    auto f = focused_.lock();
    return f && f->alive() ? f.get() : nullptr;
}

// ---- the frame -----------------------------------------------------------------------------

void Engine::registerComponent(const std::shared_ptr<Component>& component) {
    pendingStart_.push_back(component);
}

void Engine::step(double realDelta) {
    ++frame_;
    if (clock_ == Clock::Virtual) {
        deltaTime_ = 1.0 / 60.0;
        // Computed from the frame number instead of summed, so rounding errors do not build up:
        // frame 90 is exactly 1.5 seconds.
        time_ = static_cast<double>(frame_) / 60.0;
    } else {
        deltaTime_ = realDelta;
        time_ += realDelta;
    }
    input_.beginFrame();
    FrameHooks::frameStarted(); // decoded pictures, then finished transfers
    runStartSteps();
    runUpdates();
    runInput();
    resumeRoutines(Routine::Phase::Routines);
    inEndOfFrame_ = true;
    resumeRoutines(Routine::Phase::EndOfFrame);
    inEndOfFrame_ = false;
    // Destroys come before the screen change, and layouts come last so that a screen built in this
    // frame is arranged in it, although its components start only in the next one.
    processDestroys();
    processScreenChange();
    runLayouts(*root_);
    runLayouts(*kept_);
    input_.endFrame();
}

namespace {
// Keeps one failing callback from ending the frame. Only exceptions derived from std::exception
// are caught.
template <class Fn> void guarded(Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Log::error(e.what());
    }
}
} // namespace

void Engine::runStartSteps() {
    // Components registered by a start step land in the emptied queue and start in the next frame.
    auto due = std::move(pendingStart_);
    pendingStart_.clear();
    std::vector<std::weak_ptr<Component>> waiting;
    for (const auto& weak : due) {
        auto component = weak.lock();
        if (!component || !component->alive() || component->started_) continue;
        // Disabled or hidden components stay queued until they can start; dead ones were dropped
        // above.
        if (!component->enabled || !component->object_->activeInHierarchy()) {
            waiting.push_back(weak);
            continue;
        }
        // Set before the call, so a start step that throws is not run again.
        component->started_ = true;
        guarded([&] { component->start(); });
    }
    // Those still waiting go ahead of the ones registered meanwhile, which keeps registration
    // order.
    pendingStart_.insert(pendingStart_.begin(), waiting.begin(), waiting.end());
}

namespace {
// Collects shared pointers so that components outlive the updates even if one of them drops an
// object. Whether each is started and enabled is checked just before its update, since earlier
// updates can change that.
void collectRunnable(const SceneObject& object, std::vector<std::shared_ptr<Component>>& out) {
    for (const auto& c : object.children()) {
        if (!c->alive() || !c->activeSelf()) continue;
        for (const auto& component : c->components())
            out.push_back(component);
        collectRunnable(*c, out);
    }
}
} // namespace

void Engine::runUpdates() {
    auto runnable = std::move(runnable_); // the last frame's storage
    runnable.clear();
    collectRunnable(*root_, runnable);
    collectRunnable(*kept_, runnable);
    // The walk passed every object it collected active below active parents; while no active
    // flag or parent changes, an update need not walk up its object's parents again.
    const bool rootsActive = root_->activeSelf() && kept_->activeSelf();
    // One change to the hierarchy by any update makes all later checks in this frame walk the
    // parents again.
    const auto changes = SceneObject::hierarchyChanges();
    const auto activeInHierarchy = [&](const SceneObject& object) {
        return (rootsActive && SceneObject::hierarchyChanges() == changes) || object.activeInHierarchy();
    };
    for (const auto& component : runnable)
        if (component->alive() && component->started_ && component->enabled &&
            activeInHierarchy(*component->object_))
            guarded([&] { component->update(); });
    runnable.clear(); // no component is held past the updates
    runnable_ = std::move(runnable);
}

void Engine::runInput() {
    // A handler queued by another handler runs in the next frame.
    auto handlers = std::move(queuedInput_);
    queuedInput_.clear();
    for (auto& handler : handlers)
        guarded(handler);
}

void Engine::runLayouts(SceneObject& object) {
    for (const auto& c : object.children()) {
        if (!c->alive() || !c->activeSelf()) continue;
        // Children are arranged first, so a parent's layout works on subtrees that are already
        // laid out.
        runLayouts(*c);
        if (LayoutGroup* layout = c->layoutGroup()) layout->arrange();
    }
}

// ---- routines ------------------------------------------------------------------------------

void Engine::startRoutine(Routine routine, Component& owner) {
    // From here the engine owns the coroutine and must destroy it.
    auto handle = routine.release();
    if (!handle) return;
    launch(handle, owner.weak_from_this());
}

std::shared_ptr<bool> Engine::startChildRoutine(Routine::Handle child, Routine::Handle caller) {
    std::shared_ptr<RunningRoutine> awaiting;
    // The child takes over its caller's owner, so both stop with the same component.
    for (const auto& r : routines_)
        if (r->handle == caller) awaiting = r;
    return launch(child, awaiting ? awaiting->owner : std::weak_ptr<Component>(), awaiting);
}

std::shared_ptr<bool> Engine::launch(Routine::Handle handle, const std::weak_ptr<Component>& owner,
                                     const std::shared_ptr<RunningRoutine>& caller) {
    auto running = std::make_shared<RunningRoutine>();
    running->handle = handle;
    running->owner = owner;
    running->caller = caller;
    // Listed before the first resume, because a child awaited during that run finds its caller by
    // searching routines_.
    routines_.push_back(running);
    running->resuming = true;
    handle.resume();
    running->resuming = false;
    // A routine that ends or is stopped during its first run is finished here, and the returned
    // flag is already true.
    if (running->stopRequested || handle.promise().finished) finish(*running);
    return running->finished;
}

void Engine::finish(RunningRoutine& routine) {
    // The entry itself stays in routines_ with an empty handle until the next erase.
    if (routine.handle) routine.handle.destroy();
    routine.handle = {};
    *routine.finished = true;
}

void Engine::stopRoutines(const Component& owner) {
    for (auto& r : routines_) {
        if (!r->handle) continue;
        auto o = r->owner.lock();
        if (o.get() == &owner) {
            // A coroutine must not be destroyed while it is executing. When a routine stops its
            // own component's routines, it runs on to its next wait and is then finished by launch
            // or resume; the others are destroyed here.
            if (r->resuming) {
                r->stopRequested = true;
            } else {
                r->handle.destroy();
                r->handle = {};
            }
        }
    }
    std::erase_if(routines_, [](const auto& r) { return !r->handle && !r->resuming; });
}

namespace {
// Whether a routine's wait is over in this phase of the frame.
bool waitOver(const Routine::Wait& wait, Routine::Phase phase) {
    // A wait without a condition is over as soon as its phase comes round.
    return wait.phase == phase && (!wait.ready || wait.ready());
}
} // namespace

void Engine::resumeRoutines(Routine::Phase phase) {
    // The copy keeps entries alive if a resumed routine causes others to be erased, and leaves
    // routines started during this pass for a later one.
    for (const auto& r : std::vector(routines_)) {
        // Empty when a routine earlier in this pass stopped or finished this one.
        if (!r->handle) continue;
        auto owner = r->owner.lock();
        if (!owner || !owner->alive()) {
            r->handle.destroy();
            r->handle = {};
            continue;
        }
        if (waitOver(r->handle.promise().wait, phase)) resume(*r, phase);
    }
    std::erase_if(routines_, [](const auto& r) { return !r->handle && !r->resuming; });
}

// Resumes a routine whose wait is over. When it ends, the routine awaiting it goes on in the same
// frame, as after a call that returns: a chain of awaited steps spends only the frames its steps
// wait for.
void Engine::resume(RunningRoutine& routine, Routine::Phase phase) {
    routine.resuming = true;
    routine.handle.resume();
    routine.resuming = false;
    if (!routine.stopRequested && !routine.handle.promise().finished) return;
    // Sets the finished flag before the caller's wait is tested below.
    finish(routine);
    const auto caller = routine.caller.lock();
    // A caller that was stopped has nothing to resume, and one that is executing must not be
    // resumed a second time.
    if (!caller || !caller->handle || caller->resuming || caller->stopRequested) return;
    const auto owner = caller->owner.lock();
    if (!owner || !owner->alive()) return; // the next pass drops it
    // A caller waiting for the other phase is left to that phase's pass. Otherwise the call
    // recurses up the chain: if C ends, B goes on, and if B then ends too, A follows.
    if (waitOver(caller->handle.promise().wait, phase)) resume(*caller, phase);
}
