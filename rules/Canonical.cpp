/*
 * Brings boards that differ in tube order or colour names towards one form. Tubes are sorted by
 * colour-blind shape, then renaming and sorting alternate until they agree or four rounds are
 * spent. The key and the hash are both built from the result.
 */
#include "rules/Canonical.h"

#include <algorithm>
#include <map>

namespace rules {
namespace {

// Colour-blind shape of a tube: capacity, count, and where the colour changes going up.
std::vector<int> Shape(const Tube& t) {
  // Balls 1, 1, 2 in a tube of 4 give {4, 3, 0, 1}, and so do balls 5, 5, 3.
  std::vector<int> s{t.capacity, t.Count()};
  for (std::size_t i = 1; i < t.balls.size(); ++i) s.push_back(t.balls[i] != t.balls[i - 1] ? 1 : 0);
  return s;
}

void RenameByFirstAppearance(Board& b) {
  std::map<Colour, Colour> names;
  for (auto& t : b.tubes)
    for (Colour& c : t.balls) {
      auto [it, inserted] = names.try_emplace(c, static_cast<Colour>(names.size() + 1));
      c = it->second;
    }
}

bool TubeLess(const Tube& a, const Tube& b) {
  if (a.capacity != b.capacity) return a.capacity < b.capacity;
  return a.balls < b.balls;
}

}  // namespace

Board CanonicalBoard(const Board& board) {
  Board b = board;
  // First order by what renaming cannot change, then let the names settle with the order.
  std::stable_sort(b.tubes.begin(), b.tubes.end(),
                   [](const Tube& x, const Tube& y) { return Shape(x) < Shape(y); });
  for (int round = 0; round < 4; ++round) {
    RenameByFirstAppearance(b);
    Board before = b;
    std::stable_sort(b.tubes.begin(), b.tubes.end(), TubeLess);
    if (b == before) break;
  }
  // After an early break this changes nothing; after four unsettled rounds it gives names and
  // order one more pass.
  RenameByFirstAppearance(b);
  std::stable_sort(b.tubes.begin(), b.tubes.end(), TubeLess);
  return b;
}

std::vector<std::uint8_t> CanonicalKey(const Board& board) {
  const Board b = CanonicalBoard(board);
  std::vector<std::uint8_t> key;
  for (const auto& t : b.tubes) {
    key.push_back(static_cast<std::uint8_t>(t.capacity));
    // The count tells where this tube's balls end and the next tube's capacity begins.
    key.push_back(static_cast<std::uint8_t>(t.Count()));
    for (Colour c : t.balls) key.push_back(static_cast<std::uint8_t>(c));
  }
  return key;
}

std::uint64_t CanonicalHash(const Board& board) {
  std::uint64_t h = 1469598103934665603ull;  // FNV-1a
  for (std::uint8_t byte : CanonicalKey(board)) {
    h ^= byte;
    h *= 1099511628211ull;
  }
  return h;
}

}  // namespace rules
