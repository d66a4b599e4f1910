/*
 * Fixes the order in which the engine does things: when start and update steps run, in which frame
 * a waiting routine goes on, and when objects and screens come and go. Small components append
 * lines to the shared events list, which the fixture empties before each test, so most orders are
 * checked by comparing whole lists. The clock is virtual and moves with step, sixty frames to a
 * second, which makes the frame numbers exact.
 */
#include "platform/engine/Engine.h"
#include "platform/controls/Dropdown.h"
#include "platform/engine/Ref.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {
std::vector<std::string> events;

// Records its start step; its field is written by whoever clones it.
struct Recorder : Component {
    std::string label;
    void start() override { events.push_back("start " + label); }
};

// Records its per-frame steps; its action, if any, runs first.
struct Updater : Component {
    std::string label;
    std::function<void()> action;
    void update() override {
        if (action) action();
        events.push_back("update " + label);
    }
};

struct Cloner : Component {
    Template tmpl;
    void start() override {
        events.push_back("start cloner");
        // The template sets the label to "unwritten" while the clone is being built. The line
        // after replaces it in time because the clone's start step waits for the next frame.
        SceneObject& made = engine().clone(tmpl, obj());
        made.get<Recorder>()->label = "written after clone";
    }
};

struct Stepper : Component {
    // Goes through the three kinds of wait in turn and notes the frame in which each one ends.
    Routine waits() {
        events.push_back("begin");
        co_await nextFrame();
        events.push_back("next frame " + std::to_string(engine().frameCount()));
        co_await seconds(1);
        events.push_back("one second " + std::to_string(engine().frameCount()));
        co_await endOfFrame();
        events.push_back("end of frame " + std::to_string(engine().frameCount()));
    }
    Routine nested() {
        co_await waits();
        events.push_back("after child");
    }
    Routine oneFrame() {
        co_await nextFrame();
        events.push_back("child ends " + std::to_string(engine().frameCount()));
    }
    // Two awaited steps of one frame each, one inside another.
    Routine twoLevels() {
        co_await oneFrame();
        events.push_back("caller goes on " + std::to_string(engine().frameCount()));
    }
    // Awaits a routine two levels deep, then a second one directly, so the recorded frames show
    // whether returning to a caller costs a frame.
    Routine steps() {
        co_await twoLevels();
        events.push_back("outer goes on " + std::to_string(engine().frameCount()));
        co_await oneFrame();
        events.push_back("done " + std::to_string(engine().frameCount()));
    }
};

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { events.clear(); }
    Engine engine_{Engine::Clock::Virtual};
};
} // namespace

TEST_F(EngineTest, StartStepsRunInLayoutOrderAndClonesStartNextFrameWithTheirFields) {
    engine_.registerScreen("Test", [](SceneObject& root) {
        root.addChild("first").add<Recorder>().label = "first";
        auto& cloner = root.addChild("holder").add<Cloner>();
        cloner.tmpl = {"row", [](SceneObject& o) { o.add<Recorder>().label = "unwritten"; }};
        root.addChild("second").add<Recorder>().label = "second";
    });
    engine_.openFirstScreen("Test");
    engine_.step();
    // The clone was made during this step, yet its start is missing from the list: it comes with
    // the next one.
    EXPECT_EQ(events, (std::vector<std::string>{"start first", "start cloner", "start second"}));
    engine_.step();
    EXPECT_EQ(events.back(), "start written after clone");
}

TEST_F(EngineTest, InactiveObjectsStartWhenFirstActivated) {
    engine_.registerScreen("Test", [](SceneObject& root) {
        auto& hidden = root.addChild("hidden");
        // Hidden before the component is added, so the component is inactive from its first
        // moment.
        hidden.setActive(false);
        hidden.add<Recorder>().label = "hidden";
    });
    engine_.openFirstScreen("Test");
    engine_.step();
    EXPECT_TRUE(events.empty());
    engine_.root().findChild("hidden")->setActive(true);
    engine_.step();
    EXPECT_EQ(events, (std::vector<std::string>{"start hidden"}));
}

TEST_F(EngineTest, RoutineRunsAtOnceToItsFirstWaitAndThenByEachWaitKind) {
    engine_.registerScreen("Test", [](SceneObject& root) { root.addChild("s").add<Stepper>(); });
    engine_.openFirstScreen("Test");
    engine_.step(); // frame 1
    auto* stepper = engine_.findComponent<Stepper>();
    stepper->startRoutine(stepper->waits());
    EXPECT_EQ(events, (std::vector<std::string>{"begin"}));
    engine_.step(); // frame 2: next frame
    EXPECT_EQ(events.back(), "next frame 2");
    // The last wait should end at about 1.03 seconds. Running on to 2.5 would also bring to light
    // a line that came late or twice.
    while (engine_.time() < 2.5)
        engine_.step();
    // One second after frame 2 (t = 2/60) is frame 62; the end-of-frame wait ends in the same frame.
    EXPECT_EQ(events,
              (std::vector<std::string>{"begin", "next frame 2", "one second 62", "end of frame 62"}));
    EXPECT_EQ(engine_.runningRoutines(), 0u);
}

TEST_F(EngineTest, AwaitedRoutineResumesItsCallerWhenDone) {
    engine_.registerScreen("Test", [](SceneObject& root) { root.addChild("s").add<Stepper>(); });
    engine_.openFirstScreen("Test");
    engine_.step();
    auto* stepper = engine_.findComponent<Stepper>();
    stepper->startRoutine(stepper->nested());
    while (engine_.time() < 3)
        engine_.step();
    // Stops the test on a short list, since back() on an empty vector is undefined.
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events.back(), "after child");
}

TEST_F(EngineTest, CallersOfARoutineThatEndsAfterAFrameGoOnInThatFrame) {
    engine_.registerScreen("Test", [](SceneObject& root) { root.addChild("s").add<Stepper>(); });
    engine_.openFirstScreen("Test");
    engine_.step(); // frame 1
    auto* stepper = engine_.findComponent<Stepper>();
    stepper->startRoutine(stepper->steps());
    // Frame 2 ends the first child and passes through both callers at once, and the second child
    // begins its wait in that same frame. It therefore ends in frame 3, the second step here; a
    // frame lost on the way up would leave "done 3" out.
    engine_.step();
    engine_.step();
    EXPECT_EQ(events, (std::vector<std::string>{"child ends 2", "caller goes on 2", "outer goes on 2",
                                                "child ends 3", "done 3"}));
    EXPECT_EQ(engine_.runningRoutines(), 0u);
}

TEST_F(EngineTest, DestroyingTheOwnerStopsItsRoutinesAndEmptiesReferences) {
    engine_.registerScreen("Test", [](SceneObject& root) { root.addChild("s").add<Stepper>(); });
    engine_.openFirstScreen("Test");
    engine_.step();
    auto* stepper = engine_.findComponent<Stepper>();
    Ref<Stepper> ref(stepper);
    Ref<SceneObject> objectRef(&stepper->obj());
    stepper->startRoutine(stepper->waits());
    engine_.destroy(&stepper->obj());
    EXPECT_FALSE(ref); // empty as soon as the destroy is asked for
    EXPECT_FALSE(objectRef);
    EXPECT_EQ(engine_.find("s"), nullptr);
    engine_.destroy(objectRef.get()); // harmless twice
    // 120 frames are two seconds, longer than all the waits of the routine together, so one that
    // was still alive would have added its lines by now.
    for (int i = 0; i < 120; ++i)
        engine_.step();
    EXPECT_EQ(events, (std::vector<std::string>{"begin"}));
    // Using an emptied reference throws and does not follow a pointer to a destroyed component.
    EXPECT_THROW(ref->waits(), std::logic_error);
}

TEST_F(EngineTest, DropdownRaisesItsEventOnlyWhenTheValueChanges) {
    engine_.registerScreen("Test", [](SceneObject& root) { root.addChild("d").add<Dropdown>(); });
    engine_.openFirstScreen("Test");
    // No frame is stepped in this test, so the event has to be raised inside setValue itself.
    auto* dropdown = engine_.findComponent<Dropdown>();
    std::vector<int> raised;
    dropdown->onValueChanged.push_back([&](int v) { raised.push_back(v); });
    dropdown->addOptions({"*ANCHO", "195", "205"});
    struct Case {
        const char* what;
        std::function<void()> act;
        int value;
        std::vector<int> raised;
    };
    // The cases share one dropdown and run in order, and raised keeps growing, so each expected
    // list includes the earlier events. Picking 2 raises {2}; clearing drops the value to 0
    // without an event; with no options a pick of 1 stays at 0. After the refill with two options,
    // 9 is cut to the last index, 1, which differs from 0 and gives {2, 1}.
    const std::vector<Case> cases = {
        {"set from code raises at once", [&] { dropdown->setValue(2); }, 2, {2}},
        {"same value raises nothing", [&] { dropdown->setValue(2); }, 2, {2}},
        {"clearing sets 0 silently", [&] { dropdown->clearOptions(); }, 0, {2}},
        {"no options keeps 0", [&] { dropdown->setValue(1); }, 0, {2}},
        {"refill and pick past the end clamps",
         [&] {
             dropdown->addOptions({"a", "b"}), dropdown->setValue(9);
         },
         1,
         {2, 1}},
    };
    for (const auto& c : cases) {
        c.act();
        EXPECT_EQ(dropdown->value(), c.value) << c.what;
        EXPECT_EQ(raised, c.raised) << c.what;
    }
}

TEST_F(EngineTest, BackgroundLoadHoldsAtNineTenthsUntilActivationIsAllowed) {
    engine_.registerScreen("A", [](SceneObject& root) { root.addChild("a"); });
    engine_.registerScreen("B", [](SceneObject& root) { root.addChild("b"); });
    engine_.openFirstScreen("A");
    engine_.step();
    auto load = engine_.loadScreenAsync("B");
    EXPECT_EQ(load->progress(), 0.0f);
    engine_.step();
    // More frames than the load needs, to show that progress stops at 0.9 and screen A stays
    // active however long activation is withheld.
    for (int i = 0; i < 10; ++i)
        engine_.step();
    EXPECT_EQ(load->progress(), 0.9f);
    EXPECT_FALSE(load->isDone());
    EXPECT_EQ(engine_.activeScreen(), "A");
    // This only gives permission; the switch itself is checked after the next step, when the
    // objects of A are gone as well.
    load->allowActivation();
    engine_.step();
    EXPECT_TRUE(load->isDone());
    EXPECT_EQ(engine_.activeScreen(), "B");
    EXPECT_NE(engine_.find("b"), nullptr);
    EXPECT_EQ(engine_.find("a"), nullptr);
}

TEST_F(EngineTest, KeptObjectsSurviveScreenChangesAndUnknownScreensChangeNothing) {
    engine_.registerScreen("A", [](SceneObject& root) { root.addChild("kept").add<Recorder>(); });
    // Screen B is empty, so an object named kept that is found after the change can only be the
    // one carried over.
    engine_.registerScreen("B", [](SceneObject&) {});
    engine_.openFirstScreen("A");
    engine_.step();
    engine_.keepAcrossScreens(*engine_.find("kept"));
    engine_.changeScreen("B");
    engine_.step();
    EXPECT_EQ(engine_.activeScreen(), "B");
    EXPECT_NE(engine_.find("kept"), nullptr);
    // The name is not registered: the request is dropped and B stays active.
    engine_.changeScreen("Nowhere");
    engine_.step();
    EXPECT_EQ(engine_.activeScreen(), "B");
}

TEST_F(EngineTest, AnUpdateThatHidesOrMovesObjectsKeepsThemFromUpdatingInThatFrame) {
    struct Case {
        const char* name;
        std::function<void(SceneObject& root)> act;
        std::vector<std::string> updates;
    };
    const Case cases[] = {
        {"nothing", [](SceneObject&) {}, {"update first", "update inner"}},
        {"hide the group",
         [](SceneObject& root) { root.findChild("group")->setActive(false); },
         {"update first"}},
        {"move under a hidden holder",
         [](SceneObject& root) { root.findDescendant("inner")->setParent(root.findChild("hidden")); },
         {"update first"}},
        {"hide and show again",
         [](SceneObject& root) {
             // What counts is the state when the turn of inner comes, so hiding and showing the
             // group within one action costs it no update.
             root.findChild("group")->setActive(false);
             root.findChild("group")->setActive(true);
         },
         {"update first", "update inner"}},
    };
    for (const Case& c : cases) {
        engine_.registerScreen(c.name, [&c](SceneObject& root) {
            // Laid out before the group, so its action runs in the same frame just ahead of the
            // turn of inner. An engine that fixed its list of updates at the start of the frame,
            // without looking again, would still update a hidden inner.
            auto& first = root.addChild("first").add<Updater>();
            first.label = "first";
            // Both captures are references: the cases outlive the loop, and root is used only
            // while its screen is open.
            first.action = [&c, &root] { c.act(root); };
            root.addChild("group").addChild("inner").add<Updater>().label = "inner";
            root.addChild("hidden").setActive(false);
        });
        // One engine serves all the cases, so lines from the case before must be cleared.
        events.clear();
        engine_.openFirstScreen(c.name);
        engine_.step(); // the start steps, then the updates of that frame
        std::vector<std::string> updates;
        for (const std::string& event : events)
            if (event.starts_with("update")) updates.push_back(event);
        EXPECT_EQ(updates, c.updates) << c.name;
    }
}
