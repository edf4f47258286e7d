/*
 * Feeds the configured map announcement into the inherited version check.
 */
#include "levelfiles/LevelMgr.h"

#include "state/ConfigMgr.h"

void LevelMgr::CheckUpdate() {
  const auto desc = ConfigMgr::MapDesc();
  MapLevelSource::CheckUpdate(desc.update_at, desc.url);
}
