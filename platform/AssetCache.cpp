/*
 * Cache clearing always reports success here, and an unload is only a frame-number comparison that
 * the cleaning routine polls once per frame.
 */
#include "platform/AssetCache.h"

#include "platform/Engine.h"
#include "platform/Log.h"

namespace {
// Done once the frame it was started in has passed.
class UnloadUnusedAssets : public AsyncOperation {
public:
    UnloadUnusedAssets() : startedFrame_(engine().frameCount()) {}
    // Strictly greater: an unload started in frame 7 is pending throughout 7 and done from 8.
    bool isDone() const override { return engine().frameCount() > startedFrame_; }

private:
    long startedFrame_;
};
} // namespace

namespace AssetCache {
bool clearArchiveCache() {
    return true;
}

std::shared_ptr<AsyncOperation> unloadUnusedAssets() {
    return std::make_shared<UnloadUnusedAssets>();
}

Routine cleanCacheAndUnusedAssets() {
    if (!clearArchiveCache()) Log::info("Unable to clear cache");
    auto unload = unloadUnusedAssets();
    while (!unload->isDone())
        co_await nextFrame();
}
} // namespace AssetCache
