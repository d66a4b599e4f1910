#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Leaves the elements a vector grows by uninitialised: a pixel buffer is sized and then written
// whole by the decoder or the cut that makes it, so zeroing it first would be wasted work.
template <class T> struct UninitialisedAllocator : std::allocator<T> {
    template <class U> struct rebind { using other = UninitialisedAllocator<U>; };
    UninitialisedAllocator() = default;
    template <class U> UninitialisedAllocator(const UninitialisedAllocator<U>&) noexcept {}
    template <class U> void construct(U* at) noexcept { ::new (static_cast<void*>(at)) U; }
    template <class U, class... Args> void construct(U* at, Args&&... args) {
        ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
    }
};
using Pixels = std::vector<std::uint8_t, UninitialisedAllocator<std::uint8_t>>;

// Decoded picture: RGBA pixels, top row first.
struct Texture {
    std::string name;
    int width = 0;
    int height = 0;
    Pixels rgba;
};

// A sprite is a shared, read-only texture.
using Sprite = std::shared_ptr<const Texture>;
