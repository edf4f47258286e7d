// Play on the board value with the special rules: the pour cuts, the bomb budget, landing,
// completion and undo.
#include <gtest/gtest.h>

#include "rules/PlayRules.h"

using namespace rules;

namespace {
// Tubes bottom first; `covered` marks balls by their position from the bottom.
Tube T(int capacity, std::vector<int> balls, std::vector<int> covered = {}, std::vector<int> full = {}) {
  Tube t{capacity, std::move(balls)};
  for (int k : covered) t.SetCovered(k, true);
  for (int k : full) t.SetFull(k, true);
  return t;
}

Board B(std::vector<Tube> tubes, bool question = false, bool daily = false) {
  Board b;
  b.tubes = std::move(tubes);
  b.question = question;
  b.daily = daily;
  return b;
}

Board Bomb(Board b, Colour colour, int left) {
  b.bombColour = colour;
  b.bombArmed = true;
  b.bombLeft = left;
  // The grant equals the starting budget, so it is the ceiling an undo can refill to.
  b.bombGrant = left;
  return b;
}
}  // namespace

// Under the question rule a run stops at the first covered ball below the top: {1, 2, 2, 2} with
// positions 0 to 2 covered gives 1, while {1, 2, 2} with only position 0 covered gives 2. The
// daily rule gives 1 unless the balls carry the full mark, as in the row that moves 3.
TEST(PlayPour, TheRunIsCutByCoversAndByTheDailyOneBallRule) {
  const struct {
    const char* name;
    Board board;
    int moved;
  } cases[] = {
      {"plain run of 3 into an empty tube", B({T(4, {1, 2, 2, 2}), T(4, {})}), 3},
      {"question rule: second ball covered moves 1", B({T(4, {1, 2, 2, 2}, {0, 1, 2}), T(4, {})}, true), 1},
      {"question rule: covered top ball still goes, the next covered stays",
       B({T(4, {2, 2, 2}, {0, 1, 2}), T(4, {})}, true), 1},
      {"question rule: uncovered run below the top goes whole", B({T(4, {1, 2, 2}, {0}), T(4, {})}, true), 2},
      {"covers alone cut nothing outside the question rule", B({T(4, {2, 2, 2}, {0, 1}), T(4, {})}), 3},
      {"daily: one ball though the run is longer", B({T(4, {2, 2, 2}, {0, 1, 2}), T(4, {})}, false, true), 1},
      {"daily: balls of a finished tube go together", B({T(3, {2, 2, 2}, {}, {0, 1, 2}), T(4, {})}, false, true), 3},
      {"refused onto another colour", B({T(4, {2}), T(4, {3})}, true), 0},
  };
  // The count is asked on the untouched board and the pour is made on a copy, so the forecast and
  // the real move are held to the same number, and the original still serves for the before and
  // after totals.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PlayPourCount(c.board, 0, 1), c.moved);
    Board b = c.board;
    EXPECT_EQ(PlayPour(b, 0, 1), c.moved);
    EXPECT_EQ(b.BallCount(), c.board.BallCount());
    EXPECT_EQ(b.tubes[1].Count(), c.board.tubes[1].Count() + c.moved);
  }
}

TEST(PlayPour, MovesTheMarksWithTheBallsAndUncoversTheNewTopsAsItLands) {
  // The 2 at position 2 of tube 0 goes onto the uncovered 2 of tube 1 and takes position 2 there,
  // with its cover.
  Board b = B({T(4, {1, 3, 2}, {0, 1, 2}), T(4, {2, 2}, {0})}, true);
  ASSERT_EQ(PlayPour(b, 0, 1), 1);
  EXPECT_TRUE(b.tubes[1].IsCovered(2)) << "the poured ball keeps its cover while it flies";
  EXPECT_TRUE(b.tubes[0].IsCovered(1));
  // Pouring and landing are separate steps: covers come off only here, and only from the two new
  // tops, so position 0 stays covered in both tubes.
  LandPour(b, 0, 1);
  EXPECT_FALSE(b.tubes[0].IsCovered(1)) << "the source's new top is uncovered";
  EXPECT_FALSE(b.tubes[1].IsCovered(2)) << "so is the target's top";
  EXPECT_TRUE(b.tubes[0].IsCovered(0));
  EXPECT_TRUE(b.tubes[1].IsCovered(0));
  EXPECT_TRUE(HasHiddenBalls(b));

  Board daily = B({T(4, {1, 3}, {0, 1}), T(4, {})}, false, true);
  PlayPour(daily, 0, 1);
  LandPour(daily, 0, 1);
  EXPECT_TRUE(daily.tubes[0].IsCovered(0)) << "daily balls stay covered after a landing";
}

TEST(PlayPour, RefusesOutOfRangeAndSameTubeWithoutTouchingTheBoard) {
  const Board start = Bomb(B({T(4, {1}), T(4, {})}), 1, 5);
  // In order: same tube, origin below range, target past the last tube, and an empty origin.
  for (auto [o, t] : {std::pair{0, 0}, {-1, 1}, {0, 2}, {1, 0}}) {
    Board b = start;
    EXPECT_EQ(PlayPour(b, o, t), 0) << o << " -> " << t;
    EXPECT_EQ(b, start);
  }
}

TEST(BombBudget, APourSpendsOneAndAnUndoGivesItBackUpToTheGrant) {
  // Each pour costs one whatever its colour: the 2 goes to tube 1 and the 1 to tube 3, taking 28
  // to 26 although the bomb colour is 2.
  Board b = Bomb(B({T(4, {1, 2}), T(4, {2}), T(4, {}), T(4, {1})}), 2, 28);
  ASSERT_EQ(PlayPour(b, 0, 1), 1);
  ASSERT_EQ(PlayPour(b, 0, 3), 1);
  EXPECT_EQ(b.bombLeft, 26);
  // Undo runs newest first, because the 1 has to be back in tube 0 before the 2 can lie on top of
  // it.
  EXPECT_TRUE(UndoPlayPour(b, {0, 3}, 1));
  EXPECT_TRUE(UndoPlayPour(b, {0, 1}, 1));
  EXPECT_EQ(b.bombLeft, 28);
  EXPECT_EQ(b.tubes[0].balls, (std::vector<int>{1, 2}));
  // A further undo of an earlier pour (tube 3's ball came from tube 2) leaves it at 28.
  EXPECT_FALSE(UndoPlayPour(b, {2, 3}, 1));
  EXPECT_EQ(b.bombLeft, 28);
  // The false result speaks for the budget alone; the ball has still moved back from tube 3 to
  // tube 2.
  EXPECT_EQ(b.tubes[2].balls, (std::vector<int>{1}));

  Board last = Bomb(B({T(4, {1}), T(4, {})}), 2, 1);
  PlayPour(last, 0, 1);
  EXPECT_TRUE(IsBombSpent(last));
  EXPECT_FALSE(IsBombSpent(B({T(4, {1})})));
}

TEST(FinishTube, NeedsEveryBallOfItsColourAndRunsItsMarksOnce) {
  Board empty = B({T(4, {})});
  EXPECT_TRUE(FinishTube(empty, 0)) << "an empty tube is finished";
  Board four = B({T(5, {3, 3, 3, 3}), T(4, {1})});
  EXPECT_TRUE(FinishTube(four, 0)) << "4 of 4 balls, capacity 5";
  Board eight = B({T(5, {3, 3, 3, 3}), T(4, {3, 3, 3, 3})});
  EXPECT_FALSE(FinishTube(eight, 0)) << "4 of 8 balls";
  EXPECT_FALSE(IsWon(eight));
  // Tube 1 was not passed to FinishTube, yet the board is won, since its single 1 is every ball of
  // that colour.
  EXPECT_TRUE(IsWon(four));

  // Tube 0 holds three of the four 2s, and the pour from tube 1 brings the last. Covers at
  // positions 0 and 1 outlast the landing, so it is FinishTube that must clear them.
  Board q = Bomb(B({T(4, {2, 2, 2}, {0, 1}), T(4, {2}, {}), T(4, {1, 1})}, true), 2, 3);
  ASSERT_EQ(PlayPour(q, 1, 0), 1);
  LandPour(q, 1, 0);
  ASSERT_TRUE(FinishTube(q, 0));
  EXPECT_FALSE(q.bombArmed) << "gathering the bomb colour defuses it";
  for (int k = 0; k < 4; ++k) {
    EXPECT_FALSE(q.tubes[0].IsCovered(k)) << k;
    EXPECT_TRUE(q.tubes[0].IsFull(k)) << k;
  }
  const Board once = q;
  EXPECT_TRUE(FinishTube(q, 0));
  EXPECT_EQ(q, once) << "a second test changes nothing";
  EXPECT_FALSE(HasHiddenBalls(q));
}

TEST(UndoPlayPour, AfterACompletedTubeTheBallsGoBackButTheCompletionStays) {
  // The fourth 2 completes tube 1, which defuses the bomb and marks all four balls full before the
  // undo is tried.
  Board b = Bomb(B({T(4, {1, 2}, {0}), T(4, {2, 2, 2}, {0, 1}), T(4, {1})}, true), 2, 10);
  ASSERT_EQ(PlayPour(b, 0, 1), 1);
  LandPour(b, 0, 1);
  ASSERT_TRUE(FinishTube(b, 1));
  ASSERT_FALSE(b.bombArmed);

  EXPECT_FALSE(UndoPlayPour(b, {0, 1}, 1)) << "a defused bomb takes no pour back";
  EXPECT_EQ(b.tubes[0].balls, (std::vector<int>{1, 2}));
  EXPECT_EQ(b.tubes[1].balls, (std::vector<int>{2, 2, 2}));
  EXPECT_FALSE(b.bombArmed);
  EXPECT_TRUE(b.tubes[0].IsFull(1)) << "the ball carries its finished mark back";
  EXPECT_FALSE(b.tubes[1].IsCovered(0)) << "covers are not restored";
  EXPECT_FALSE(b.tubes[0].IsCovered(0)) << "the origin's old top was uncovered when the pour landed";
}

TEST(GatherLowerBound, CountsRunsToJoinAndAStartAtABottom) {
  // Three runs of 1 need two joins, and the one at the bottom of tube 0 can serve as the base, so
  // the bound is 2.
  const Board b = B({T(4, {1, 1, 2, 1}), T(4, {2, 1}), T(4, {})});
  EXPECT_EQ(GatherLowerBound(b, 1), 2) << "three runs of 1, one at a bottom";
  EXPECT_EQ(GatherLowerBound(b, 2), 1) << "two runs of 2, one at a bottom";
  // One join for two runs, plus one more because neither starts at a bottom, gives 2.
  EXPECT_EQ(GatherLowerBound(B({T(4, {2, 1}), T(4, {3, 1})}), 1), 2) << "two runs of 1, none at a bottom";
  EXPECT_EQ(GatherLowerBound(b, 5), 0) << "a colour not on the board";
}
