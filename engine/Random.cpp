/*
 * Expands one 64-bit seed into four state words and steps them with xoshiro256**. Integer ranges,
 * float ranges and unit fractions all draw from the same stream, so every draw shifts what later
 * callers of the shared instance receive. That instance starts from seed 0 until it is seeded
 * again.
 */
#include "engine/Random.h"

namespace eng {

namespace {
uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

Random& Random::Get() {
  static Random r = [] {
    Random x;
    x.Seed(0);
    return x;
  }();
  return r;
}

void Random::Seed(uint64_t seed) {
  seed_ = seed;
  uint64_t s = seed;
  // The generator would stay at zero forever if all four words were zero; SplitMix gives distinct
  // words here, so even seed 0 works.
  for (auto& w : state_) w = SplitMix(s);
}

// xoshiro256**
uint64_t Random::NextU64() {
  uint64_t result = Rotl(state_[1] * 5, 7) * 9;
  uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = Rotl(state_[3], 45);
  return result;
}

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  // Widening first keeps the subtraction from overflowing int: -2000000000 to 2000000000 gives a
  // span of 4000000000.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
  // Rejection keeps every value equally likely.
  uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  uint64_t v;
  do v = NextU64();
  while (v >= limit);
  return static_cast<int>(min + static_cast<int64_t>(v % span));
}

float Random::Value01() { return static_cast<float>(NextU64() >> 40) * (1.f / 16777216.f); }

float Random::Range(float min, float max) {
  // Inclusive of both ends: 24 bits over [0, 2^24] inclusive.
  float t = static_cast<float>(NextU64() >> 40) / 16777215.f;
  return min + (max - min) * t;
}

}  // namespace eng
