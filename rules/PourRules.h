#pragma once
// The pour rule, the run length and the completion test of normal play.
// Covered balls and one-ball daily pours are the board's business; it cuts these counts further.

#include "rules/Board.h"

namespace rules {

struct Move {
  int origin = 0;
  int target = 0;
  bool operator==(const Move&) const = default;
};

// Equal balls on top of the tube (0 for an empty tube).
int RunLength(const Tube& tube);

// Whether `from` may pour into `to`: the source holds a ball, and the target is empty, or has a
// free slot and shows the same colour on top.
bool CanPour(const Tube& from, const Tube& to);

// Balls one pour moves: the top run of the source cut off by the target's free slots; 0 when refused.
int PourCount(const Tube& from, const Tube& to);

// Pours origin into target. Returns the number of balls moved; 0 (board unchanged) when the move
// is refused or names a tube that does not exist.
int ApplyPour(Board& board, int origin, int target);
int ApplyPour(Board& board, Move move);

// Takes back a pour of `count` balls recorded as origin -> target.
void UndoPour(Board& board, Move move, int count);

// A tube is finished ("identical") when it is empty, or holds one colour and every ball of that
// colour the level contains. Filling it to capacity is neither needed nor enough.
bool IsTubeFinished(const Tube& tube, int levelCountOfColour);
bool IsTubeFinished(const Tube& tube, const std::vector<int>& colourCounts);

// Every tube finished.
bool IsSolved(const Board& board);

// Runs of equal balls counted over all tubes. One pour joins at most one pair of runs and a
// solved board has one run per colour, so at least BlockCount - ColourKinds pours remain.
int BlockCount(const Board& board);
int BlockLowerBound(const Board& board);

}  // namespace rules
