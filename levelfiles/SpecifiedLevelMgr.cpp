#include "levelfiles/SpecifiedLevelMgr.h"

#include <climits>

void SpecifiedLevelMgr::OnSaveMapChanged() {
  long long sum = 0;
  for (const auto& s : SaveMap().stages) sum += s.level_count;
  _levelCount = sum > INT_MAX ? INT_MAX : sum < 0 ? 0 : static_cast<int>(sum);
}
