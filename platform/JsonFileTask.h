#pragma once
#include "platform/Json.h"

#include <future>
#include <optional>
#include <string>

// A JSON file read and parsed off the interface thread: started at once, taken (waiting for it
// if need be) in the frame that needs the tree.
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
    // Waits for the read and hands its text and tree over; an empty result once taken.
    Result take();

private:
    std::future<Result> future_;
};
