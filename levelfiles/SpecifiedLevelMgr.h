#pragma once
// The special levels (offered every few normal levels, bomb levels among them). Special levels beyond
// LevelCount() are never offered.
#include "core/Single.h"
#include "levelfiles/MapLevelSource.h"

class SpecifiedLevelMgr : public Single<SpecifiedLevelMgr>, public MapLevelSource {
 public:
  static constexpr const char* kDefaultPath = "data/specified_level/mapdata";
  static constexpr const char* kSaveParentKey = "cache/specified";
  static constexpr const char* kDownloadKey = "【SpecifiedLevelMgr】";

  // Compares the remote announcement (ConfigMgr.SpecifiedMapDesc) with the stored map's version and requests
  // the announced map when they differ.
  void CheckUpdate();
  using MapLevelSource::CheckUpdate;

  // Sum of level_count over the stages of the stored map (the built-in one when none is stored).
  int LevelCount() const { return _levelCount; }

 protected:
  void OnSaveMapChanged() override;

 private:
  friend class Single<SpecifiedLevelMgr>;
  SpecifiedLevelMgr() : MapLevelSource({kDefaultPath, kSaveParentKey, kDownloadKey}) {}
  int _levelCount = 0;
};
