#pragma once
#include "platform/AsyncOperation.h"
#include "platform/Routine.h"

#include <memory>

// The platform's asset-archive cache and the unloading of assets no longer referenced, as the
// menu and the back key use them. Nothing is cached or loaded from archives yet, so clearing
// always succeeds and an unload is done at the next frame.
namespace AssetCache {
// Clears the archive cache; false when the platform reports a failure.
bool clearArchiveCache();
// Starts unloading the assets no longer referenced.
std::shared_ptr<AsyncOperation> unloadUnusedAssets();
// Clears the cache, writing "Unable to clear cache" when that fails, then unloads the unused
// assets and waits frame by frame until that is done.
Routine cleanCacheAndUnusedAssets();
} // namespace AssetCache
