#pragma once
#include "platform/core/AsyncOperation.h"
#include "platform/engine/ArchiveLoad.h"
#include "platform/engine/AssetArchive.h"
#include "platform/engine/Routine.h"

#include <memory>
#include <string>
#include <vector>

// The platform's asset archives: opening archive files, the archives loaded in the process, the
// archive cache, and the unloading of assets no longer referenced. Archives are files of the
// form AssetArchive describes, named by "file://" addresses.
namespace AssetCache {
// Opens an archive through the archive cache: a copy cached for the same address and version is
// used instead of the file; otherwise the file is read and cached under that version.
std::shared_ptr<ArchiveLoad> loadFromCacheOrDownload(const std::string& address, int version);
// Opens an archive by a plain request on its file address, without the cache.
std::shared_ptr<ArchiveLoad> requestArchive(const std::string& address);
// The archives loaded and not unloaded, in the order they were opened.
std::vector<std::shared_ptr<AssetArchive>> loadedArchives();
// Unloads every archive and forgets the cache (tests start from an empty process this way).
void reset();

// Clears the archive cache; false when the platform reports a failure, which it does while an
// archive opened through the cache is still loaded (the cache is in use).
bool clearArchiveCache();
// Starts unloading the assets no longer referenced; done at the next frame.
std::shared_ptr<AsyncOperation> unloadUnusedAssets();
// Clears the cache, writing "Unable to clear cache" when that fails, then unloads the unused
// assets and waits frame by frame until that is done.
Routine cleanCacheAndUnusedAssets();
} // namespace AssetCache
