#pragma once
// The normal levels, numbered from 1 without end.
//   LevelMgr::Instance().Init();                 // once, by the level controller
//   LevelData d = LevelMgr::Instance().GetLevel(GData.Level);
#include "core/Single.h"
#include "levelfiles/MapLevelSource.h"

class LevelMgr : public Single<LevelMgr>, public MapLevelSource {
 public:
  static constexpr const char* kDefaultPath = "data/mapdata";
  static constexpr const char* kSaveParentKey = "cache";
  static constexpr const char* kDownloadKey = "【LevelMgr】";

  // Compares the remote announcement (ConfigMgr.MapDesc) with the stored map's version and requests
  // the announced map when they differ.
  void CheckUpdate();
  using MapLevelSource::CheckUpdate;

 private:
  friend class Single<LevelMgr>;
  LevelMgr() : MapLevelSource({kDefaultPath, kSaveParentKey, kDownloadKey}) {}
};
