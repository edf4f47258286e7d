#pragma once
// Saturating int arithmetic for stored and remote counters: a value at an edge of the int range stays
// there instead of wrapping (which would be undefined, and turn a huge balance or level negative).
#include <cstdint>
#include <limits>

inline int ClampToInt(std::int64_t v) {
  if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}
inline int SatAdd(int a, int b) { return ClampToInt(static_cast<std::int64_t>(a) + b); }
inline int SatSub(int a, int b) { return ClampToInt(static_cast<std::int64_t>(a) - b); }
