/*
 * Each wait is a phase and a condition stored in the suspended routine's promise, for the engine
 * to test. Awaiting another routine hands its handle to the engine and makes the caller wait on
 * the finished flag it gets back.
 */
#include "platform/engine/Routine.h"

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"

#include <exception>

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrowing gives access to the message; returning normally then lets the coroutine reach
        // its final suspend, marked finished.
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Log::error(std::string("routine stopped: ") + e.what());
    } catch (...) {
        Log::error("routine stopped by an unknown exception");
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

// The child runs as a routine of its own under the same owner; the caller waits for it.
Routine::Awaiter Routine::operator co_await() && {
    // Emptying the Routine keeps its destructor from destroying the child's frame.
    return Awaiter{release()};
}

bool Routine::Awaiter::await_suspend(Handle caller) {
    auto finished = engine().startChildRoutine(child, caller);
    child = {};
    if (*finished) return false; // the child ended without waiting: go straight on
    caller.promise().wait = {Phase::Routines, [finished] { return *finished; }};
    return true;
}

WaitAwaiter nextFrame() {
    const long frame = engine().frameCount();
    return {{Routine::Phase::Routines, [frame] { return engine().frameCount() > frame; }}};
}

WaitAwaiter seconds(double duration) {
    // The tolerance below keeps rounding in the summed time from costing an extra frame.
    const double until = engine().time() + duration;
    return {{Routine::Phase::Routines, [until] { return engine().time() >= until - 1e-9; }}};
}

WaitAwaiter endOfFrame() {
    const long frame = engine().frameCount();
    const bool inEndPhase = engine().inEndOfFramePhase();
    // Asked for during the end phase, it waits for a later frame; otherwise this frame's end phase
    // will do.
    return {{Routine::Phase::EndOfFrame,
             [frame, inEndPhase] { return engine().frameCount() > frame || !inEndPhase; }}};
}

WaitAwaiter waitUntil(std::function<bool()> condition) {
    return {{Routine::Phase::Routines, std::move(condition)}};
}
