#pragma once

// Work that runs inside the platform (a web request, a screen load, a picture load) and is only
// observed from the interface thread. A routine can wait on one with co_await.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    virtual bool isDone() const = 0;
    virtual float progress() const { return isDone() ? 1.0f : 0.0f; }
};
