#include "platform/core/FrameHooks.h"

#include <algorithm>
#include <vector>

namespace {
// Made on first use: files register while the program's constants are made, in any order.
std::vector<FrameHooks::Hook>& hooks() {
    static std::vector<FrameHooks::Hook> registered;
    return registered;
}

template <class Member> void runAll(Member member) {
    for (const FrameHooks::Hook& hook : hooks())
        if (const auto& run = hook.*member) run();
}
} // namespace

namespace FrameHooks {
bool add(Hook hook) {
    auto& all = hooks();
    const auto after = std::upper_bound(all.begin(), all.end(), hook.stage,
                                        [](FrameStage stage, const Hook& h) { return stage < h.stage; });
    all.insert(after, std::move(hook));
    return true;
}

void engineStarted() {
    runAll(&Hook::onEngineStart);
}

void frameStarted() {
    runAll(&Hook::onFrameStart);
}
} // namespace FrameHooks
