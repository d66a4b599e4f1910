#pragma once
#include <functional>
#include <utility>
#include <vector>

// A list of subscribers to one notification of a component: added and removed by the number
// `add` hands out, and called in the order they were added.
template <class... Args> class Notification {
public:
    using Subscriber = std::function<void(Args...)>;

    // Adds a subscriber; the returned number removes it again.
    int add(Subscriber subscriber) {
        subscribers_.push_back({++last_, std::move(subscriber)});
        return last_;
    }
    void remove(int id) {
        std::erase_if(subscribers_, [id](const auto& entry) { return entry.first == id; });
    }
    bool empty() const { return subscribers_.empty(); }

    // Calls every subscriber; one may add or remove subscribers while it runs.
    template <class... Values> void operator()(Values&&... values) const {
        const auto subscribers = subscribers_;
        for (const auto& [id, subscriber] : subscribers)
            if (subscriber) subscriber(values...);
    }

private:
    std::vector<std::pair<int, Subscriber>> subscribers_;
    int last_ = 0;
};
