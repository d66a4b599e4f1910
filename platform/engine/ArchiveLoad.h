#pragma once
#include "platform/core/AsyncOperation.h"
#include "platform/engine/AssetArchive.h"

#include <memory>
#include <string>

// The opening of an asset archive file (AssetCache starts it). The file is read when the opening
// starts and the opening completes once that frame has passed; a routine waits for it with
// `co_await load;`. Once done, either archive() holds the opened archive (now in the list of
// loaded archives) or error() says why there is none: no such file, not an archive, not a
// "file://" address, or an archive of that name is already loaded.
class ArchiveLoad : public AsyncOperation {
public:
    ArchiveLoad(std::shared_ptr<AssetArchive> archive, std::string error);

    bool isDone() const override;
    const std::string& error() const { return error_; }
    const std::shared_ptr<AssetArchive>& archive() const { return archive_; }

private:
    std::string error_;
    std::shared_ptr<AssetArchive> archive_;
    long startedFrame_;
};
