/*
 * Carries a load's already settled result and holds back completion until the frame counter moves
 * on, or not at all when no engine exists.
 */
#include "platform/engine/ArchiveLoad.h"

#include "platform/engine/Engine.h"

ArchiveLoad::ArchiveLoad(std::shared_ptr<AssetArchive> archive, std::string error)
    : error_(std::move(error)), archive_(std::move(archive)),
      startedFrame_(Engine::exists() ? engine().frameCount() : 0) {}

bool ArchiveLoad::isDone() const {
    return !Engine::exists() || engine().frameCount() > startedFrame_;
}
