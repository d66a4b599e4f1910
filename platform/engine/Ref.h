#pragma once
#include <memory>
#include <stdexcept>

// A reference to an object or component that reads as empty once its target is destroyed (or
// waiting to be destroyed at the end of the frame). Using an empty reference through -> throws
// std::logic_error, a defined failure; callers that may see an absent target test it first.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { *this = target; }

    Ref& operator=(T* target) {
        if (target == nullptr) {
            weak_.reset();
        } else {
            weak_ = std::static_pointer_cast<T>(target->shared_from_this());
        }
        return *this;
    }

    T* get() const {
        auto strong = weak_.lock();
        return strong && strong->alive() ? strong.get() : nullptr;
    }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const {
        T* target = get();
        if (target == nullptr) throw std::logic_error("use of an empty reference");
        return target;
    }
    T& operator*() const { return *operator->(); }
    bool operator==(const T* other) const { return get() == other; }

private:
    std::weak_ptr<T> weak_;
};
