#pragma once
#include "platform/http/HttpClient.h"

#include <chrono>
#include <memory>
#include <vector>

// Polls the web client, as the engine's frames would, until every request is done or the time
// limit has passed. True when all are done.
inline bool finishRequests(const std::vector<std::shared_ptr<HttpRequest>>& requests,
                           std::chrono::seconds limit = std::chrono::seconds(20)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    auto allDone = [&] {
        for (const auto& request : requests)
            if (!request->isDone()) return false;
        return true;
    };
    while (!allDone() && std::chrono::steady_clock::now() < deadline)
        HttpClient::instance().poll(10);
    return allDone();
}

inline bool finishRequest(const std::shared_ptr<HttpRequest>& request,
                          std::chrono::seconds limit = std::chrono::seconds(20)) {
    return finishRequests({request}, limit);
}
