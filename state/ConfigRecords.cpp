/*
 * Totals the wheel's daily spins.
 */
#include "state/ConfigRecords.h"

#include <numeric>

#include "core/SafeMath.h"

int FortuneWheelConfig::Count() const {
  // The 64-bit seed keeps two large entries from overflowing before the clamp; {1, 4} gives 5.
  return ClampToInt(std::accumulate(times.begin(), times.end(), std::int64_t{0}));
}
