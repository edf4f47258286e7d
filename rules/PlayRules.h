#pragma once
// Play on the board value with the special rules in force: the pour cut by covers and by the
// daily one-ball rule, the bomb's pour budget, uncovering as a pour lands, the completion of a
// tube and the win. The game decides every pour, undo and win with these functions; its tubes
// and balls only draw the change.

#include "rules/Board.h"
#include "rules/PourRules.h"

namespace rules {

// Balls a pour from `from` into `to` moves on this board (0 when refused): the top run cut by the
// target's free slots, then before the first covered ball (question rule), or after one ball
// unless the next belongs to a finished tube (daily). The top ball itself always goes.
int PlayPourCount(const Board& board, const Tube& from, const Tube& to);
int PlayPourCount(const Board& board, int origin, int target);

// Whether a tap on a lost bomb level is refused: armed with no pours left.
bool IsBombSpent(const Board& board);

// The pour: moves the balls with their marks and spends one pour of an armed bomb. Returns the
// balls moved; 0 (board unchanged) when refused or out of range.
int PlayPour(Board& board, int origin, int target);

// The pour has landed: under the question rule (outside daily play) the new top ball of each of
// the two tubes is uncovered.
void LandPour(Board& board, int origin, int target);

// Takes back a pour of `count` balls recorded as origin -> target: the balls go back to the
// origin with their marks, covers are not restored, and a pour is given back to an armed bomb up
// to its grant. Returns whether the bomb's count changed.
bool UndoPlayPour(Board& board, Move move, int count);

// Changes an armed bomb's pours left; a positive change stops at the grant. Returns whether the
// count changed.
bool ChangeBombLeft(Board& board, int change);

// The completion test of tube t on this board. When it holds and the tube has balls: under the
// question or daily rule its balls are uncovered and marked full, and an armed bomb of its colour
// is disarmed. Safe to repeat: the second call changes nothing.
bool FinishTube(Board& board, int t);

// Pours that gathering every ball of `colour` into one tube needs at least: a pour joins at most
// two of its runs, and when no tube has it at the bottom one pour must first start a tube of it.
int GatherLowerBound(const Board& board, Colour colour);

// Every tube finished (the completion marks are not applied).
bool IsWon(const Board& board);

// A ball whose colour the player cannot see: covered and not in a finished tube.
bool HasHiddenBalls(const Board& board);

}  // namespace rules
