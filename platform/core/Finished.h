#pragma once
#include <chrono>
#include <future>

// Whether a worker's result can be taken now without waiting: the interface thread polls its
// workers once a frame with this and never blocks a frame on one. A future with no work is not
// finished.
template <class T> bool finished(const std::future<T>& work) {
    return work.valid() && work.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}
