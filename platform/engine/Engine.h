#pragma once
#include "platform/core/AsyncOperation.h"
#include "platform/engine/Input.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// A background screen load: progress climbs to 0.9 once the screen is ready and holds there until
// activation is allowed; the new screen then replaces the old one at the end of that frame.
class ScreenLoad : public AsyncOperation {
public:
    bool isDone() const override { return done_; }
    float progress() const override { return progress_; }
    void allowActivation() { allowed_ = true; }
    const std::string& screen() const { return screen_; }

private:
    friend class Engine;
    std::string screen_;
    float progress_ = 0;
    bool allowed_ = false;
    bool done_ = false;
    bool failed_ = false;
    long startedFrame_ = 0;
};

// The frame engine. One engine at a time is current; components reach it through engine().
//
// Each frame, in this order: input becomes current, start steps due, per-frame steps, input
// events and handlers, routines resumed, end-of-frame waits, destroys and the screen change,
// then the layout pass.
//
// Threads. The engine belongs to the interface thread: the thread that makes it and calls step()
// (the window's loop, the script driver, a test). Every member of Engine is called on that thread
// only, and so is everything it runs (start and per-frame steps, input handlers, routines,
// destroys, screen builders); the engine takes no lock. The other threads never touch the engine,
// a scene object or a component:
// - the network thread (HttpClient) runs the web transfers and parses the JSON answers asked for;
//   finished transfers reach their requests in the transfers' frame hook (HttpClient::poll);
// - the picture worker (PictureWorker) reads picture sizes and decodes pixels into textures of its
//   own; PictureCache::deliver hands them to the shown textures in the pictures' frame hook (and
//   in the driver's settled shot);
// - short-lived workers (std::async) write a batch of catalogue files aside (CatalogueBatchWrite),
//   read and parse a JSON file (JsonFileTask), remove the leftover temporary files of the storage
//   folder (LeftoverSweep), write a PDF document (DocumentShare) or index a databook by code
//   (TreadRecords). Each hands back a future that the interface thread polls (a routine once a
//   frame, or the call that needs the result) and takes once it is ready;
// - the browser opener's reaper (BrowserLauncher) only waits for the opener process to end.
// A worker uses what it was handed, which nothing changes until its result is taken (a databook
// is only read on both sides), the files and the log (which takes a lock). The frame hooks
// (FrameHooks) run at the start of step(), once input is current and before the start steps:
// decoded pictures first, then finished transfers.
class Engine {
public:
    enum class Clock { Virtual, Real };
    using ScreenBuilder = std::function<void(SceneObject& root)>;

    explicit Engine(Clock clock = Clock::Virtual);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static bool exists();

    // Screens.
    void registerScreen(std::string name, ScreenBuilder builder);
    bool hasScreen(std::string_view name) const;
    // Opens the first screen at once (its components start with the next frame).
    void openFirstScreen(const std::string& name);
    // Changes screen at the end of the current frame.
    void changeScreen(const std::string& name);
    // Tells every component of the screen and of the kept objects, shown or hidden, that a screen
    // change begins, so that none leaves anything drawn over the loading screen or over the next
    // screen (an open drop-down list closes).
    void beginScreenChange();
    std::shared_ptr<ScreenLoad> loadScreenAsync(const std::string& name);
    const std::string& activeScreen() const { return activeScreen_; }
    SceneObject& root() { return *root_; }
    // Keeps an object (and its subtree) alive across screen changes.
    void keepAcrossScreens(SceneObject& object);
    // The holder of the kept objects (drawn and hit-tested after the screen's tree).
    SceneObject& keptRoot() { return *kept_; }

    // Lookups in the current screen and the kept objects: active, living objects, tree order.
    SceneObject* find(std::string_view name) const;
    SceneObject* findWithTag(std::string_view tag) const;
    std::vector<SceneObject*> findAllWithTag(std::string_view tag) const;
    template <class T> T* findComponent() const {
        if (auto* found = root_->getInChildren<T>()) return found;
        return kept_->getInChildren<T>();
    }

    // Objects.
    SceneObject& clone(const Template& tmpl, SceneObject& parent);
    void destroy(SceneObject* object);

    // Time and frames.
    double time() const { return time_; }
    float deltaTime() const { return static_cast<float>(deltaTime_); }
    long frameCount() const { return frame_; }
    // Runs one frame; the virtual clock advances 1/60 s, the real one by `realDelta`.
    void step(double realDelta = 1.0 / 60.0);

    Input& input() { return input_; }
    // Runs an input handler in the input phase of the next frame (used by the window and driver).
    void queueInput(std::function<void()> handler) { queuedInput_.push_back(std::move(handler)); }

    // Focus of the interface controls.
    void setFocus(SceneObject* object);
    SceneObject* focused() const;

    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Routines (used by Component).
    void startRoutine(Routine routine, Component& owner);
    void stopRoutines(const Component& owner);
    // Starts a routine awaited by another; the flag turns true when it has finished.
    std::shared_ptr<bool> startChildRoutine(Routine::Handle child, Routine::Handle caller);
    bool inEndOfFramePhase() const { return inEndOfFrame_; }
    size_t runningRoutines() const { return routines_.size(); }

    // Registration of new components for their start step (used by SceneObject).
    void registerComponent(const std::shared_ptr<Component>& component);

private:
    struct RunningRoutine {
        Routine::Handle handle;
        std::weak_ptr<Component> owner;
        std::shared_ptr<bool> finished = std::make_shared<bool>(false);
        bool resuming = false;
        bool stopRequested = false;
        // The routine that awaits this one as its child, if any.
        std::weak_ptr<RunningRoutine> caller;
    };

    void runStartSteps();
    void runUpdates();
    void runInput();
    void resumeRoutines(Routine::Phase phase);
    void resume(RunningRoutine& routine, Routine::Phase phase);
    std::shared_ptr<bool> launch(Routine::Handle handle, const std::weak_ptr<Component>& owner,
                                 const std::shared_ptr<RunningRoutine>& caller = nullptr);
    void finish(RunningRoutine& routine);
    void processDestroys();
    void processScreenChange();
    void buildScreen(const std::string& name);
    void destroyNow(SceneObject& object);
    void runLayouts(SceneObject& object);

    Clock clock_;
    double time_ = 0;
    double deltaTime_ = 1.0 / 60.0;
    long frame_ = 0;
    std::map<std::string, ScreenBuilder, std::less<>> screens_;
    std::string activeScreen_;
    std::string pendingScreen_;
    std::vector<std::shared_ptr<ScreenLoad>> loads_;
    std::shared_ptr<SceneObject> root_;
    std::shared_ptr<SceneObject> kept_;
    std::vector<std::weak_ptr<Component>> pendingStart_;
    std::vector<std::weak_ptr<SceneObject>> pendingDestroy_;
    std::vector<std::shared_ptr<RunningRoutine>> routines_;
    std::vector<std::shared_ptr<Component>> runnable_; // storage for one frame's updates, reused
    std::vector<std::function<void()>> queuedInput_;
    std::weak_ptr<SceneObject> focused_;
    Input input_;
    bool quitRequested_ = false;
    bool inEndOfFrame_ = false;
};

inline Engine& engine() {
    return Engine::current();
}
