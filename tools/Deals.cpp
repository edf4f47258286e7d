/*
 * Builds starting boards from a caller's random generator: ShuffledDeal mixes all balls at once,
 * SwappedDeal starts from sorted tubes and exchanges pairs. Both advance the generator, so the
 * order and number of draws decide which boards a seed gives.
 */
#include "tools/Deals.h"

namespace levels {

rules::Board ShuffledDeal(int colours, int capacity, int spare, Rng& rng) {
  std::vector<int> balls;
  for (int c = 1; c <= colours; ++c)
    for (int k = 0; k < capacity; ++k) balls.push_back(c);
  rng.Shuffle(balls);
  rules::Board b;
  for (int t = 0; t < colours; ++t) {
    rules::Tube tube{capacity, {}};
    for (int k = 0; k < capacity; ++k) tube.balls.push_back(balls[static_cast<std::size_t>(t * capacity + k)]);
    b.tubes.push_back(std::move(tube));
  }
  for (int s = 0; s < spare; ++s) b.tubes.push_back(rules::Tube{capacity, {}});
  return b;
}

rules::Board SwappedDeal(int colours, int capacity, int spare, int swaps, Rng& rng) {
  rules::Board b;
  for (int c = 1; c <= colours; ++c) b.tubes.push_back(rules::Tube{capacity, std::vector<int>(static_cast<std::size_t>(capacity), c)});
  const int n = colours * capacity;
  // Draws of equal colours use up a try but are no swap; the cap of 20 tries per swap bounds the
  // loop. One colour could never swap, so it is left sorted.
  for (int done = 0, tries = 0; done < swaps && tries < swaps * 20 && colours > 1; ++tries) {
    const int a = rng.Below(n), z = rng.Below(n);
    // A ball number splits into tube and slot: with capacity 4, ball 6 is slot 2 of tube 1.
    int& x = b.tubes[static_cast<std::size_t>(a / capacity)].balls[static_cast<std::size_t>(a % capacity)];
    int& y = b.tubes[static_cast<std::size_t>(z / capacity)].balls[static_cast<std::size_t>(z % capacity)];
    if (x == y) continue;
    std::swap(x, y);
    ++done;
  }
  for (int s = 0; s < spare; ++s) b.tubes.push_back(rules::Tube{capacity, {}});
  return b;
}

}  // namespace levels
