#pragma once
// Which levels a special rule of the remote settings (the bomb, the question balls) picks: start,
// start ± offset, start ± 2 offset, ... An offset of 0 picks start alone and -1 picks every level.
#include <cstdint>

inline bool OnLevelCycle(int level, int start, int offset) {
  if (offset == -1) return true;
  if (offset == 0) return level == start;
  // Wide enough that far-apart numbers from a remote text cannot overflow.
  return (static_cast<int64_t>(level) - start) % offset == 0;
}
