#pragma once
// The one seeded random generator of the game. The mapping from raw bits to ranges is our own,
// so a seed gives the same sequence on every platform and standard library.
#include <cstdint>

namespace eng {

class Random {
 public:
  static Random& Get();
  void Seed(uint64_t seed);
  uint64_t SeedValue() const { return seed_; }
  // Uniform in [min, maxExclusive); returns min when the range is empty.
  int Range(int min, int maxExclusive);
  // Uniform in [min, max].
  float Range(float min, float max);
  // Uniform in [0, 1).
  float Value01();
  uint64_t NextU64();

 private:
  uint64_t seed_ = 0;
  uint64_t state_[4]{};
};

}  // namespace eng
