// The two level-map sources, each made from its constants on first use.
#include <memory>

#include "levelfiles/LevelMgr.h"
#include "levelfiles/SpecifiedLevelMgr.h"

namespace {

template <class Constants>
std::unique_ptr<MapLevelSource>& Slot() {
  // A separate static exists for each template argument, so the two sources never share a pointer.
  static std::unique_ptr<MapLevelSource> source;
  return source;
}

template <class Constants>
MapLevelSource& SourceOf() {
  auto& s = Slot<Constants>();
  // Also true after a reset; the new source holds no maps until its Init runs.
  if (!s)
    s = std::make_unique<MapLevelSource>(MapLevelSource::Settings{
        Constants::kDefaultPath, Constants::kSaveParentKey, Constants::kDownloadKey, Constants::kAnnounceKey});
  return *s;
}

}  // namespace

MapLevelSource& LevelMgr::Instance() { return SourceOf<LevelMgr>(); }
// Destroying the source also removes its event listener; references taken from an earlier
// Instance() are left dangling.
void LevelMgr::ResetForTests() { Slot<LevelMgr>().reset(); }
MapLevelSource& SpecifiedLevelMgr::Instance() { return SourceOf<SpecifiedLevelMgr>(); }
void SpecifiedLevelMgr::ResetForTests() { Slot<SpecifiedLevelMgr>().reset(); }
