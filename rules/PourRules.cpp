/*
 * Decides and carries out pours on a plain board, and tests whether it is won. ApplyPour asks
 * PourCount, which asks CanPour and RunLength, so a pour is judged in one place. Its return value
 * is the count UndoPour needs to reverse the move.
 */
#include "rules/PourRules.h"

#include <algorithm>

namespace rules {

int RunLength(const Tube& tube) {
  const int n = tube.Count();
  if (n == 0) return 0;
  const Colour top = tube.balls.back();
  int run = 1;
  while (run < n && tube.balls[static_cast<std::size_t>(n - 1 - run)] == top) ++run;
  return run;
}

bool CanPour(const Tube& from, const Tube& to) {
  if (from.IsEmpty()) return false;
  // An empty tube takes any colour, but one without slots takes nothing.
  if (to.IsEmpty()) return to.capacity > 0;
  if (to.Free() <= 0) return false;
  return to.Top() == from.Top();
}

int PourCount(const Tube& from, const Tube& to) {
  if (!CanPour(from, to)) return 0;
  // A run of 3 facing 2 free slots moves 2 and leaves 1 behind.
  return std::min(RunLength(from), to.Free());
}

int ApplyPour(Board& board, int origin, int target) {
  const int n = static_cast<int>(board.tubes.size());
  if (origin < 0 || target < 0 || origin >= n || target >= n || origin == target) return 0;
  Tube& from = board.tubes[static_cast<std::size_t>(origin)];
  Tube& to = board.tubes[static_cast<std::size_t>(target)];
  // Fixed before the loop, because each moved ball changes both the run and the free slots.
  const int count = PourCount(from, to);
  for (int i = 0; i < count; ++i) {
    to.balls.push_back(from.balls.back());
    from.balls.pop_back();
  }
  return count;
}

int ApplyPour(Board& board, Move move) { return ApplyPour(board, move.origin, move.target); }

void UndoPour(Board& board, Move move, int count) {
  const int n = static_cast<int>(board.tubes.size());
  if (move.origin < 0 || move.target < 0 || move.origin >= n || move.target >= n) return;
  Tube& from = board.tubes[static_cast<std::size_t>(move.origin)];
  Tube& to = board.tubes[static_cast<std::size_t>(move.target)];
  // Only the count can tell poured balls from equal ones that lay there before: 2 poured onto 1
  // make 3, and 2 go back.
  for (int i = 0; i < count && !to.IsEmpty(); ++i) {
    from.balls.push_back(to.balls.back());
    to.balls.pop_back();
  }
}

bool IsTubeFinished(const Tube& tube, int levelCountOfColour) {
  if (tube.IsEmpty()) return true;
  const Colour c = tube.balls.front();
  for (Colour b : tube.balls)
    if (b != c) return false;
  return tube.Count() == levelCountOfColour;
}

bool IsTubeFinished(const Tube& tube, const std::vector<int>& colourCounts) {
  if (tube.IsEmpty()) return true;
  const auto c = static_cast<std::size_t>(tube.Top());
  // A colour outside the counts gets 0, which no tube holding balls can match, so the tube counts
  // as unfinished.
  return IsTubeFinished(tube, c < colourCounts.size() ? colourCounts[c] : 0);
}

bool IsSolved(const Board& board) {
  const auto counts = board.ColourCounts();
  return std::all_of(board.tubes.begin(), board.tubes.end(),
                     [&](const Tube& t) { return IsTubeFinished(t, counts); });
}

int BlockCount(const Board& board) {
  int blocks = 0;
  for (const auto& t : board.tubes)
    for (std::size_t i = 0; i < t.balls.size(); ++i)
      if (i == 0 || t.balls[i] != t.balls[i - 1]) ++blocks;
  return blocks;
}

// Four blocks in two colours need at least 2 pours.
int BlockLowerBound(const Board& board) { return std::max(0, BlockCount(board) - board.ColourKinds()); }

}  // namespace rules
