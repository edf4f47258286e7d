/*
 * Walks the stage counts as running sums to find a level's stage, and past the map's end works out
 * which lap of the last stage it falls in.
 */
#include "levelfiles/StageMath.h"

#include <climits>

namespace {
int Clamp(long long v) { return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : static_cast<int>(v); }
}  // namespace

std::optional<StagePos> ComputeStage(const MapData& map, int level) {
  if (map.stages.empty() || level < 1) return std::nullopt;
  // 64-bit sums: a downloaded map may carry any counts.
  long long before = 0;
  for (size_t i = 0; i < map.stages.size(); ++i) {
    long long end = before + map.stages[i].level_count;
    if (end >= level) {
      StagePos p;
      p.index = static_cast<int>(i);
      p.startLevel = Clamp(before + 1);
      p.endLevel = Clamp(end);
      p.firstServed = p.startLevel;
      return p;
    }
    before = end;
  }
  const long long total = before;
  const long long c = map.stages.back().level_count;
  if (c < 1) return std::nullopt;
  // Counts 3 and 5 give total 8: level 9 has q 0, range 8 to 12, entry 1; level 13 has q 1, range
  // 13 to 17, entry 0.
  const long long q = (level - total) / c;
  StagePos p;
  p.index = static_cast<int>(map.stages.size() - 1);
  p.startLevel = Clamp(total + c * q);
  p.endLevel = Clamp(total + c * q + c - 1);
  p.firstServed = q == 0 ? Clamp(total + 1) : p.startLevel;
  return p;
}
