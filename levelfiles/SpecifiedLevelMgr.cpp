/*
 * Caches the stored map's level total whenever that map changes, and hands the remote announcement
 * to the shared update check.
 */
#include "levelfiles/SpecifiedLevelMgr.h"

#include <climits>

#include "state/ConfigMgr.h"

void SpecifiedLevelMgr::OnSaveMapChanged() {
  long long sum = 0;
  for (const auto& s : SaveMap().stages) sum += s.level_count;
  _levelCount = sum > INT_MAX ? INT_MAX : sum < 0 ? 0 : static_cast<int>(sum);
}

void SpecifiedLevelMgr::CheckUpdate() {
  const auto desc = ConfigMgr::SpecifiedMapDesc();
  MapLevelSource::CheckUpdate(desc.update_at, desc.url);
}
