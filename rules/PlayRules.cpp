/*
 * Carries out pours, undos and tube completion on a board under the question, daily and bomb
 * rules. PlayPour moves the balls and charges the bomb at once, using the same count PlayPourCount
 * reports beforehand. Nothing here calls LandPour or FinishTube on its own, so the caller must run
 * them after a pour for covers to lift and tubes to be marked.
 */
#include "rules/PlayRules.h"

#include <algorithm>

namespace rules {

namespace {
bool InRange(const Board& b, int i) { return i >= 0 && i < static_cast<int>(b.tubes.size()); }
}  // namespace

int PlayPourCount(const Board& board, const Tube& from, const Tube& to) {
  const int most = PourCount(from, to);
  if (most == 0) return 0;
  int count = 1;
  while (count < most) {
    // With 5 balls and count 1 this is index 3, the fourth from the bottom. It cannot go below 0,
    // as count stays under the run length.
    const int next = from.Count() - 1 - count;  // the ball that would become the source's top
    // Daily play switches this cut off, and the test below decides alone.
    if (board.question && !board.daily && from.IsCovered(next)) break;
    if (board.daily && !from.IsFull(next)) break;
    ++count;
  }
  return count;
}

int PlayPourCount(const Board& board, int origin, int target) {
  if (!InRange(board, origin) || !InRange(board, target) || origin == target) return 0;
  return PlayPourCount(board, board.tubes[static_cast<std::size_t>(origin)],
                       board.tubes[static_cast<std::size_t>(target)]);
}

bool IsBombSpent(const Board& board) { return board.bombArmed && board.bombLeft <= 0; }

// A spent bomb does not stop the pour here; IsBombSpent is the caller's test to make first.
int PlayPour(Board& board, int origin, int target) {
  const int count = PlayPourCount(board, origin, target);
  if (count == 0) return 0;
  Tube& from = board.tubes[static_cast<std::size_t>(origin)];
  Tube& to = board.tubes[static_cast<std::size_t>(target)];
  for (int i = 0; i < count; ++i) from.MoveTopTo(to);
  ChangeBombLeft(board, -1);
  return count;
}

void LandPour(Board& board, int origin, int target) {
  if (!board.question || board.daily) return;
  for (int i : {origin, target}) {
    if (!InRange(board, i)) continue;
    Tube& t = board.tubes[static_cast<std::size_t>(i)];
    if (!t.IsEmpty() && !t.IsFull(t.Count() - 1)) t.SetCovered(t.Count() - 1, false);
  }
}

bool ChangeBombLeft(Board& board, int change) {
  if (!board.bombArmed || change == 0) return false;
  // With a grant of 5 and 5 pours left, giving one back is refused and the function returns false.
  if (change > 0 && board.bombLeft >= board.bombGrant) return false;
  board.bombLeft += change;
  return true;
}

bool UndoPlayPour(Board& board, Move move, int count) {
  if (!InRange(board, move.origin) || !InRange(board, move.target) || move.origin == move.target) return false;
  Tube& from = board.tubes[static_cast<std::size_t>(move.origin)];
  Tube& to = board.tubes[static_cast<std::size_t>(move.target)];
  // The pour rule is not asked, because the balls may have to return onto a ball of another
  // colour.
  for (int i = 0; i < count && !to.IsEmpty(); ++i) to.MoveTopTo(from);
  return ChangeBombLeft(board, +1);
}

bool FinishTube(Board& board, int t) {
  if (!InRange(board, t)) return false;
  Tube& tube = board.tubes[static_cast<std::size_t>(t)];
  if (!IsTubeFinished(tube, board.ColourCounts())) return false;
  if (tube.IsEmpty()) return true;
  if (board.daily || board.question) {
    for (int k = 0; k < tube.Count(); ++k) {
      // A ball already full keeps its cover state, so the cover must be cleared before the full
      // mark is set.
      if (!tube.IsFull(k)) tube.SetCovered(k, false);
      tube.SetFull(k, true);
    }
  }
  if (board.bombArmed && tube.Top() == board.bombColour) board.bombArmed = false;
  return true;
}

// A run is counted at its lowest ball. For colour 1 in tubes {2, 1, 1} and {3, 1}, bottom first,
// there are 2 runs and none at the bottom, so the bound is 2 - 1 + 1 = 2.
int GatherLowerBound(const Board& board, Colour colour) {
  int runs = 0;
  bool atBottom = false;
  for (const Tube& t : board.tubes)
    for (int k = 0; k < t.Count(); ++k) {
      if (t.balls[static_cast<std::size_t>(k)] != colour) continue;
      if (k == 0) atBottom = true;
      if (k == 0 || t.balls[static_cast<std::size_t>(k - 1)] != colour) ++runs;
    }
  if (runs == 0) return 0;
  return runs - 1 + (atBottom ? 0 : 1);
}

bool IsWon(const Board& board) { return IsSolved(board); }

bool HasHiddenBalls(const Board& board) {
  for (const Tube& t : board.tubes)
    for (int k = 0; k < t.Count(); ++k)
      if (t.IsCovered(k) && !t.IsFull(k)) return true;
  return false;
}

}  // namespace rules
