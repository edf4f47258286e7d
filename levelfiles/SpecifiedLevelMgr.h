#pragma once
// The special levels (offered every few normal levels, bomb levels among them): the level-map source
// on the special map. Special levels beyond its LevelCount() are never offered.
#include "levelfiles/MapLevelSource.h"

struct SpecifiedLevelMgr : MapSourceOf<SpecifiedLevelMgr> {
  static constexpr const char* kDefaultPath = "data/specified_level/mapdata";
  static constexpr const char* kSaveParentKey = "cache/specified";
  static constexpr const char* kDownloadKey = "【SpecifiedLevelMgr】";
  static constexpr const char* kAnnounceKey = "specified_levels_config";
};
