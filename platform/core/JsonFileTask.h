#pragma once
#include "platform/core/Json.h"

#include <future>
#include <optional>
#include <string>

// A JSON file read and parsed off the interface thread: started at once, and taken in a frame
// that finds it ready, so no frame waits for the worker.
class JsonFileTask {
public:
    struct Result {
        std::optional<std::string> text; // nothing when the file could not be read
        JsonParse parse;
    };

    JsonFileTask() = default;
    // Reads the file at `path` and parses it. A tree parsed before from `checkedText` is used
    // instead of a new parse only when the file holds that very text.
    static JsonFileTask start(std::string path, JsonParse checked = {}, std::string checkedText = {});

    // Whether a read was started and not yet taken.
    bool pending() const { return future_.valid(); }
    // Whether take() would hand the result over without waiting (also when nothing is pending).
    bool ready() const;
    // Waits for the read and hands its text and tree over; an empty result once taken.
    Result take();

private:
    std::future<Result> future_;
};
