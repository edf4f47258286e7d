/*
 * Converts between level arrays, whose element 0 is the top slot, and tubes that store the bottom
 * ball first, and keeps each tube's marks in step with its balls. FromLevel and ToLevel work tube
 * by tube, so a tube keeps its index both ways. A mark list may be shorter than the ball list but
 * is not left longer here, since a leftover mark would pass to the next ball landing in that
 * place.
 */
#include "rules/Board.h"

#include <algorithm>

namespace rules {

Tube Tube::FromLevelArray(const std::vector<int>& slots) {
  Tube t;
  t.capacity = static_cast<int>(slots.size());
  // Reading from the last element puts the bottom ball first and closes gaps: {2, 0, 1, 0} gives
  // balls {1, 2}, which ToLevelArray writes back as {0, 0, 2, 1}.
  for (auto it = slots.rbegin(); it != slots.rend(); ++it)
    if (*it > 0) t.balls.push_back(*it);
  return t;
}

std::vector<int> Tube::ToLevelArray() const {
  std::vector<int> out(static_cast<std::size_t>(std::max(capacity, 0)), 0);
  // The bottom ball sits in the last element.
  for (std::size_t k = 0; k < balls.size() && k < out.size(); ++k) out[out.size() - 1 - k] = balls[k];
  return out;
}

namespace {

// A list of marks grows only when a ball past its end is marked; clearing there changes nothing.
void SetMark(std::vector<bool>& marks, std::size_t balls, std::size_t k, bool on) {
  if (k >= marks.size()) {
    if (!on) return;
    marks.resize(balls, false);
  }
  marks[k] = on;
}

}  // namespace

void Tube::SetCovered(int k, bool on) {
  if (k >= 0 && k < Count()) SetMark(covered, balls.size(), static_cast<std::size_t>(k), on);
}

void Tube::SetFull(int k, bool on) {
  if (k >= 0 && k < Count()) SetMark(full, balls.size(), static_cast<std::size_t>(k), on);
}

void Tube::MoveTopTo(Tube& to) {
  if (balls.empty()) return;
  const int k = Count() - 1;
  const Colour colour = balls.back();
  // The marks must be read before the lists are cut below. Room in the target is not tested, so
  // the caller must have checked it.
  const bool c = IsCovered(k), f = IsFull(k);
  balls.pop_back();
  if (covered.size() > balls.size()) covered.resize(balls.size());
  if (full.size() > balls.size()) full.resize(balls.size());
  to.balls.push_back(colour);
  to.SetCovered(to.Count() - 1, c);
  to.SetFull(to.Count() - 1, f);
}

Board Board::FromLevel(const std::vector<std::vector<int>>& levelTubes) {
  Board b;
  b.tubes.reserve(levelTubes.size());
  for (const auto& t : levelTubes) b.tubes.push_back(Tube::FromLevelArray(t));
  return b;
}

std::vector<std::vector<int>> Board::ToLevel() const {
  std::vector<std::vector<int>> out;
  out.reserve(tubes.size());
  for (const auto& t : tubes) out.push_back(t.ToLevelArray());
  return out;
}

int Board::MaxCapacity() const {
  int m = 0;
  for (const auto& t : tubes) m = std::max(m, t.capacity);
  return m;
}

int Board::BallCount() const {
  int n = 0;
  for (const auto& t : tubes) n += t.Count();
  return n;
}

std::vector<int> Board::ColourCounts() const {
  // Entry 0 exists even on an empty board, which keeps begin() + 1 in ColourKinds valid.
  std::vector<int> counts(1, 0);
  for (const auto& t : tubes)
    for (Colour c : t.balls) {
      if (c >= static_cast<int>(counts.size())) counts.resize(static_cast<std::size_t>(c) + 1, 0);
      ++counts[static_cast<std::size_t>(c)];
    }
  return counts;
}

int Board::ColourKinds() const {
  const auto counts = ColourCounts();
  return static_cast<int>(std::count_if(counts.begin() + 1, counts.end(), [](int n) { return n > 0; }));
}

}  // namespace rules
