#pragma once
#include "platform/core/AsyncOperation.h"

#include <coroutine>
#include <functional>
#include <memory>

// A frame-stepped routine: a C++20 coroutine owned by a component. It waits with
//   co_await nextFrame();  co_await seconds(1);  co_await endOfFrame();
//   co_await operation;  (a std::shared_ptr to an AsyncOperation)
//   co_await otherRoutine();  (runs the other routine and waits until it has finished)
// Starting a routine (Component::startRoutine) runs it at once up to its first wait.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // When the engine may resume a suspended routine: in which phase of the frame, and once the
    // condition holds.
    enum class Phase { Routines, EndOfFrame };
    struct Wait {
        Phase phase = Phase::Routines;
        std::function<bool()> ready;
    };

    struct promise_type {
        Wait wait;
        bool finished = false;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept {
            finished = true;
            return {};
        }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    // Hands the coroutine over to the scheduler (or to an awaiting routine).
    Handle release() {
        auto h = handle_;
        handle_ = {};
        return h;
    }

    // Awaiting a routine starts it and resumes the caller once it has finished.
    struct Awaiter {
        Handle child;
        bool await_ready() const { return !child; }
        bool await_suspend(Handle caller);
        void await_resume() const {}
    };
    Awaiter operator co_await() &&;

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

// Awaiters for the four kinds of wait.
struct WaitAwaiter {
    Routine::Wait wait;
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle h) { h.promise().wait = std::move(wait); }
    void await_resume() const {}
};

WaitAwaiter nextFrame();
WaitAwaiter seconds(double duration);
WaitAwaiter endOfFrame();
WaitAwaiter waitUntil(std::function<bool()> condition);

template <class Op> struct OperationAwaiter {
    std::shared_ptr<Op> operation;
    bool await_ready() const { return !operation || operation->isDone(); }
    void await_suspend(Routine::Handle h) {
        auto op = operation;
        h.promise().wait = {Routine::Phase::Routines, [op] { return op->isDone(); }};
    }
    void await_resume() const {}
};

template <class Op>
requires std::is_base_of_v<AsyncOperation, Op> OperationAwaiter<Op>
operator co_await(const std::shared_ptr<Op>& operation) {
    return {operation};
}
