#pragma once
#include <functional>
#include <utility>

// A call from a lower layer into a higher one that the lower layer cannot name: the higher layer
// that knows both sides sets it, and only that layer can. Setting it takes a Badge<Holder>, and
// only Holder can make one (its constructor is private to it), so the lower layer declares who
// wires its forward calls and nobody else can rewire them. The lower layer calls it; an unset
// call reads false and is skipped by its caller.
template <class Holder> class Badge {
    friend Holder;
    Badge() = default;
};

template <class Holder, class Signature> class ForwardCall;

template <class Holder, class Result, class... Args> class ForwardCall<Holder, Result(Args...)> {
public:
    using Function = std::function<Result(Args...)>;

    ForwardCall() = default;
    ForwardCall(Badge<Holder>, Function function) : function_(std::move(function)) {}
    void set(Badge<Holder>, Function function) { function_ = std::move(function); }

    explicit operator bool() const { return static_cast<bool>(function_); }
    Result operator()(Args... args) const { return function_(std::forward<Args>(args)...); }

private:
    Function function_;
};
