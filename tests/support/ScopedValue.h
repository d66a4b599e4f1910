#pragma once
#include <utility>

// Gives a process-wide variable (a hook, a flag) a value for as long as the guard lives, and puts
// back the value it held before, so that no test leaves it to the next one.
template <class T> class ScopedValue {
public:
    ScopedValue(T& variable, T value)
        : variable_(variable), before_(std::exchange(variable, std::move(value))) {}
    ~ScopedValue() { variable_ = std::move(before_); }
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

private:
    T& variable_;
    T before_;
};
