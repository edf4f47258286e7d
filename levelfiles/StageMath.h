#pragma once
// Which stage of a map holds a level, and which entry of that stage's file it is.
#include <optional>

#include "levelfiles/LevelData.h"

// The position of a level in a map: the stage's index and the level numbers its file serves.
// The level's entry in the stage file is level - startLevel.
struct StagePos {
  int index = 0;
  int startLevel = 0;
  int endLevel = 0;
  // Lowest level this position really answers for. It differs from startLevel only in the first
  // lap past the map's end, whose range starts at the map's last level (T) while T itself belongs
  // to the last stage proper; a cache must not serve T from the repeat.
  int firstServed = 0;

  int Entry(int level) const { return level - startLevel; }
  bool Serves(int level) const { return level >= firstServed && level <= endLevel; }
  bool operator==(const StagePos&) const = default;
};

// With c_i the level counts and E_i = c_0 + ... + c_i: the first stage with E_i >= level; past the
// last stage (level > T = E_last) the last stage repeats, so the entry is (level - T) mod c_last.
// Nothing for a map without stages, a level below 1, or a repeat over a last stage without levels.
std::optional<StagePos> ComputeStage(const MapData& map, int level);
