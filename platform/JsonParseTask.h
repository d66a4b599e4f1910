#pragma once
#include "platform/Json.h"

#include <future>
#include <string>

// A parse of one JSON text on a worker thread of its own, taken back on the interface thread.
// It can also hold a tree parsed before, so a reader takes every tree the same way.
class JsonParseTask {
public:
    JsonParseTask() = default;
    // Starts parsing the text (moved into the worker) at once.
    static JsonParseTask start(std::string text);
    // A task whose tree is already there.
    static JsonParseTask ready(JsonParse parsed);

    // Whether a parse was started or a tree given, and not yet taken.
    bool pending() const { return future_.valid(); }
    // Waits for the parse and hands its tree over; an empty result once taken.
    JsonParse take();

private:
    std::future<JsonParse> future_;
};
