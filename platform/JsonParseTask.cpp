/*
 * Runs one JSON parse on a worker thread and passes the tree back through a future, which a tree
 * parsed before fills at once.
 */
#include "platform/JsonParseTask.h"

#include <utility>

JsonParseTask JsonParseTask::start(std::string text) {
    JsonParseTask task;
    // A future from std::async waits in its destructor, so dropping an untaken task blocks until
    // the parse ends.
    task.future_ = std::async(std::launch::async, [owned = std::move(text)]() mutable {
        return JsonDocument::parse(std::move(owned));
    });
    return task;
}

JsonParseTask JsonParseTask::ready(JsonParse parsed) {
    std::promise<JsonParse> promise;
    promise.set_value(std::move(parsed));
    JsonParseTask task;
    task.future_ = promise.get_future();
    return task;
}

JsonParse JsonParseTask::take() {
    if (!future_.valid()) return {};
    return future_.get();
}
