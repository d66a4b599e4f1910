/*
 * Reads and parses a JSON file on a thread of its own; the result travels through a future that
 * the owner polls and empties once.
 */
#include "platform/core/JsonFileTask.h"

#include "platform/core/Files.h"
#include "platform/core/Finished.h"

#include <utility>

JsonFileTask JsonFileTask::start(std::string path, JsonParse checked, std::string checkedText) {
    JsonFileTask task;
    task.future_ = std::async(std::launch::async, [path = std::move(path), checked = std::move(checked),
                                                   checkedText = std::move(checkedText)]() mutable {
        Result result;
        result.text = Files::readText(path);
        if (!result.text) return result;
        // The earlier tree is reused only on an exact text match, so a changed file is parsed
        // anew.
        if (checked.ok() && checkedText == *result.text)
            result.parse = std::move(checked);
        else
            result.parse = JsonDocument::parse(std::string_view(*result.text));
        return result;
    });
    return task;
}

bool JsonFileTask::ready() const {
    return !future_.valid() || finished(future_);
}

JsonFileTask::Result JsonFileTask::take() {
    // get() leaves the future invalid, so a second call ends here instead of failing.
    if (!future_.valid()) return {};
    return future_.get();
}
