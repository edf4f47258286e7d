#pragma once
// The normal levels, numbered from 1 without end: the level-map source on the normal map.
//   LevelMgr::Instance().Init();                 // once, by the level controller
//   LevelData d = LevelMgr::Instance().GetLevel(GData.Level);
#include "levelfiles/MapLevelSource.h"

struct LevelMgr : MapSourceOf<LevelMgr> {
  static constexpr const char* kDefaultPath = "data/mapdata";
  static constexpr const char* kSaveParentKey = "cache";
  static constexpr const char* kDownloadKey = "【LevelMgr】";
  static constexpr const char* kAnnounceKey = "main_levels_config";
};
